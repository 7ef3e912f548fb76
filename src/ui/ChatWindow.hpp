// The battle's radio chat window: one line at a time, in the speaker's colour, beside the
// animated speaker figure. A message is shown after its delay and hidden after its duration;
// a newer message replaces one still waiting (every pending show then shows the newest),
// and an older message's hide timer still fires at its own time, which may end a newer
// line early: the radio is chatter, not a log.
#pragma once

#include "battle/BattleScreens.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "platform/RandomSource.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace qelmo {

class ChatZelnikVisuals;
class UIControls;
class UiText;

class ChatWindow : public Component, public IChatWindow {
public:
    /// Builds the window (hidden) under `parent`; `seed` drives the figure's random poses.
    static ChatWindow& Create(GameObject& parent, const UIControls& controls, std::uint64_t seed);

    /// Shows `text` in colour `teamColor` (0 narrator, 1 friend, 2 enemy; any other value is
    /// the narrator's) `delayShow` seconds from now, for `messageDuration` seconds.
    void ShowMessage(const std::string& text, int teamColor, float messageDuration,
                     float delayShow) override;
    void ShowMessageDelayed();
    void DisableWindow();

    bool IsShowing() const;
    std::string ShownText() const;
    UiColor ShownColor() const;
    const ChatZelnikVisuals& Speaker() const { return *speaker_.Get(); }

    std::string nextText;
    int nextTeamColor = 0;
    float nextMessageDuration = 0;

protected:
    void OnEnable() override;

private:
    Ref<GameObject> window_;
    Ref<UiText> text_;
    Ref<ChatZelnikVisuals> speaker_;
    std::vector<UiColor> textColors_;
    RandomSource random_;
};

} // namespace qelmo
