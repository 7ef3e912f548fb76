/*
 * Turns the pack's JSON settings into the links the consent screens offer. Load checks the file
 * and passes it to Parse, whose exceptions it catches, so one malformed entry drops the whole set.
 * Shown then filters what was loaded.
 */
#include "privacy/PrivacyLinks.hpp"

#include "platform/Log.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace qelmo {

namespace {

// A settings file is small; anything larger is not one.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

PrivacyLinks Parse(const nlohmann::json& json) {
    PrivacyLinks links;
    links.policyPage = json.value("policyPage", std::string());
    for (const nlohmann::json& service : json.value("services", nlohmann::json::array())) {
        // The id is required and at() throws without it. A missing title falls back to the id, and
        // a missing address becomes empty, which Shown leaves out.
        links.services.push_back({service.at("id").get<std::string>(),
                                  service.value("title", service.at("id").get<std::string>()),
                                  service.value("address", std::string())});
    }
    return links;
}

} // namespace

std::vector<PrivacyLink> PrivacyLinks::Shown() const {
    std::vector<PrivacyLink> shown;
    for (const PrivacyLink& link : services) {
        if (!link.address.empty()) {
            shown.push_back(link);
        }
    }
    return shown;
}

PrivacyLinks PrivacyLinks::Load(const std::filesystem::path& packDirectory) {
    const std::filesystem::path path = packDirectory / "privacy.json";
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    // The error_code overloads do not throw. A failed size query returns the largest possible
    // value, so it also ends in this warning branch.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kLargestFile) {
        Log::Warning(path.string() + ": not a privacy settings file; no privacy links shown");
        return {};
    }
    try {
        std::ifstream file(path);
        return Parse(nlohmann::json::parse(file));
    } catch (const std::exception& failure) {
        Log::Warning(path.string() + ": " + failure.what() + "; no privacy links shown");
        return {};
    }
}

} // namespace qelmo
