#include "ui/UIFriendManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiBoxLayout.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiPortraitRules.hpp"
#include "engine/ui/UiScrollView.hpp"
#include "engine/ui/UiText.hpp"
#include "service/rules/PlayerNameRule.hpp"
#include "texts/LanguageManager.hpp"
#include "texts/ScreenText.hpp"
#include "ui/UIControls.hpp"
#include "ui/UIFriendList.hpp"
#include "ui/UIFriendRequestList.hpp"
#include "ui/UIHelperList.hpp"
#include "ui/UIPlayer.hpp"
#include "ui/UIScreenFrame.hpp"

namespace qelmo {

namespace {

struct PageLayout {
    const char* name;  ///< "friends.<name>" for the list, "friends.tab.<name>" for its tab
    const char* card;  ///< cards are "friends.<card>.<index>"
    const char* label; ///< the tab's text
    const char* emptyTextKey;
    PlayerCardButtons buttons;
};

// Listed in the order of UIFriendManager::Tab, since Create casts the row number to a Tab: row 2
// becomes Tab::Requests. A new row also needs a larger pages array and higher loop limits.
const PageLayout kPages[] = {
    {"helpers", "helper", ScreenText::HELPERS, ScreenText::EMPTY_HELPERS, {.request = true}},
    {"friends", "friend", ScreenText::FRIENDS, ScreenText::EMPTY_FRIENDS, {.remove = true}},
    {"requests",
     "request",
     ScreenText::REQUESTS,
     ScreenText::EMPTY_FRIEND_REQUESTS,
     {.accept = true, .decline = true}},
};

// The list component for each tab; each refreshes itself from the service when enabled.
UIPlayerList& AddList(GameObject& object, UIFriendManager::Tab tab) {
    switch (tab) {
    case UIFriendManager::Tab::Helpers:
        return object.AddComponent<UIHelperList>();
    case UIFriendManager::Tab::Friends:
        return object.AddComponent<UIFriendList>();
    // Leaves the switch for the last return, so the function returns a list for a value outside
    // the enum as well.
    case UIFriendManager::Tab::Requests:
        break;
    }
    return object.AddComponent<UIFriendRequestList>();
}

} // namespace

UIFriendManager& UIFriendManager::Create(GameObject& parent, const UIControls& controls,
                                         ClientActions& actions) {
    const UITheme& theme = controls.Theme();
    const UIScreenFrame frame =
        UIScreenFrame::Build(parent, "friends", ScreenText::FRIENDS, controls);
    auto& screen = frame.object->AddComponent<UIFriendManager>();
    screen.theme_ = &theme;
    GameObject& body = *frame.body;
    Ref<UIFriendManager> self(&screen);
    const glm::vec2 tab = theme.smallButtonSize + glm::vec2{40.0f, 0.0f};
    const float line = theme.bodySize * 1.5f;
    // Top to bottom: the tabs (sharing the width on a phone held upright), the status line,
    // then the shown list, its empty text over it.
    auto& column = body.AddComponent<UiBoxLayout>(UiBoxLayout::Axis::Column, theme.spacing);
    column.SetCrossAlign(UiBoxLayout::Align::Stretch);
    GameObject& tabs =
        controls.Row(body, "friends.tabs", UIControls::Across(tab.y)).GetGameObject();
    screen.textStatus = Ref<UiText>(
        &controls.Label(body, "friends.status", UIControls::Across(line), "", theme.bodySize));
    GameObject& lists =
        controls.Group(body, "friends.lists", RectLayout::Stretch()).GetGameObject();
    screen.textEmpty = Ref<UiText>(
        &controls.Label(lists, "friends.empty", UIControls::Across(2 * line), "", theme.bodySize));
    screen.textEmpty->SetColor(theme.textMuted);
    for (int i = 0; i < 3; ++i) {
        const PageLayout& page = kPages[i];
        const auto which = static_cast<Tab>(i);
        const std::string name = std::string("friends.") + page.name;
        UiButton& button = controls.TextButton(tabs, std::string("friends.tab.") + page.name,
                                               UIControls::Sized(tab), page.label,
                                               UIControls::ButtonStyle::Secondary);
        button.GetGameObject().AddComponent<UiPortraitLayout>(UIControls::Sized(tab),
                                                              RectLayout::Stretch());
        button.OnClick().AddListener([self, which] {
            if (UIFriendManager* shown = self.Get()) {
                shown->SelectTab(which);
            }
        });
        RectTransform& viewport = controls.Group(lists, name + ".viewport", RectLayout::Stretch());
        // A column of cards, each at its own size: a card puts its buttons under it upright.
        UiBoxLayout& cards = controls.Column(viewport.GetGameObject(), name,
                                             UIControls::TopLeft({0, 0}, {0.0f, 0.0f}));
        cards.SetFitContent(true);
        RectTransform& content = *cards.GetGameObject().GetComponent<RectTransform>();
        viewport.GetGameObject().AddComponent<UiScrollView>(&content);
        UIPlayerList& list = AddList(content.GetGameObject(), which);
        list.entryTemplate = UIPlayer::Template(theme, page.buttons);
        list.namePrefix = std::string("friends.") + page.card;
        list.actions = &actions;
        list.onCardMade = [self](UIPlayer& card) {
            if (UIFriendManager* shown = self.Get()) {
                shown->HookCard(card);
            }
        };
        viewport.GetGameObject().SetActive(false);
        screen.pages[i] = {Ref<GameObject>(&button.GetGameObject()),
                           Ref<GameObject>(&viewport.GetGameObject()), Ref<UIPlayerList>(&list),
                           page.emptyTextKey};
    }
    frame.BindClose("friends", screen);
    screen.hideAtStartup = true;
    frame.object->SetActive(true);
    return screen;
}

void UIFriendManager::Show() {
    UIBase::Show();
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        rect->SetAsLastSibling();
    }
    SetStatus("");
    // Reopens the tab of the last visit, or the helpers the first time, and so reads its list
    // anew.
    SelectTab(selected_);
}

// Safe to call for the tab already shown: its list is then simply read again.
void UIFriendManager::SelectTab(Tab tab) {
    selected_ = tab;
    for (int i = 0; i < 3; ++i) {
        const bool shown = static_cast<Tab>(i) == tab;
        if (GameObject* button = pages[i].tab.Get(); button != nullptr && theme_ != nullptr) {
            button->GetComponent<UiImage>()->SetColor(shown ? theme_->accent : theme_->secondary);
        }
        if (GameObject* viewport = pages[i].viewport.Get()) {
            // Switched off and on again, so the list reads the service anew.
            viewport->SetActive(false);
            // For the other tabs both calls pass false, so just the selected list is enabled and
            // sends a request.
            viewport->SetActive(shown);
        }
    }
}

// Checked on each update because the service's answer can fill or empty the list at a later time
// than the tab was selected.
void UIFriendManager::Update() {
    UiText* empty = textEmpty.Get();
    const Page& page = pages[static_cast<int>(selected_)];
    UIPlayerList* list = page.list.Get();
    if (empty != nullptr) {
        empty->SetText(list != nullptr && page.emptyTextKey != nullptr && list->UIEntries().empty()
                           ? LanguageManager::TextOrEnglish(page.emptyTextKey)
                           : "");
    }
}

void UIFriendManager::HookCard(UIPlayer& card) {
    Ref<UIFriendManager> self(this);
    const std::string name =
        card.data ? PlayerNameRule::Shown(card.data->profileName) : std::string();
    const auto say = [self](std::string text) {
        return [self, text] {
            if (UIFriendManager* shown = self.Get()) {
                shown->SetStatus(text);
            }
        };
    };
    const auto line = [&name](const char* key) { return LanguageManager::Format(key, {name}); };
    card.eventFriendRequestSuccess.AddListener(say(line(ScreenText::FORMAT_FRIEND_REQUEST_SENT)));
    card.eventFriendAcceptSuccess.AddListener(say(line(ScreenText::FORMAT_FRIEND_ACCEPTED)));
    card.eventFriendDeclineSuccess.AddListener(say(line(ScreenText::FORMAT_FRIEND_DECLINED)));
    card.eventFriendDeleteSuccess.AddListener(say(line(ScreenText::FORMAT_FRIEND_REMOVED)));
}

void UIFriendManager::SetStatus(const std::string& text) {
    if (UiText* status = textStatus.Get()) {
        status->SetText(text);
    }
}

} // namespace qelmo
