// The addresses the consent screens link to: the game's own privacy page and the privacy
// pages of outside services. The game ships no such service, so the addresses are settings
// of the content pack (`privacy.json` beside its `database.json`); a link whose address is
// empty, or a pack without the file, shows no button.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qelmo {

struct PrivacyLink {
    std::string id;    ///< stable part of the button's name ("privacy.link.<id>")
    std::string title; ///< the button's text
    std::string address;
};

struct PrivacyLinks {
    std::string policyPage;
    std::vector<PrivacyLink> services;

    /// The links whose address is set, in the file's order.
    std::vector<PrivacyLink> Shown() const;

    /// Reads `<pack>/privacy.json`. A missing file gives no links; a broken one logs a
    /// warning naming the file and gives no links (the consent still works without them).
    static PrivacyLinks Load(const std::filesystem::path& packDirectory);
};

} // namespace qelmo
