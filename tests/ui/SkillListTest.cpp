// Skill cards and lists: a card draws its skill's title and description, a list shows each
// present skill once in order, and an item card's skill list follows the card: the skills
// of a character, hidden for anything else.
#include "GameScreenFixture.hpp"

#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "engine/ui/UiGridLayout.hpp"
#include "player/PlayerItem.hpp"
#include "ui/UIItemList.hpp"
#include "ui/UIItemSkillList.hpp"
#include "ui/UISkillList.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Puts a skill list on a canvas of its own, with a four-column grid holding the cards. Owned
// supplies items of the signed-in player as test data, and Shown reads back which cards can be
// seen.
class SkillLists : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        // Comes first because signing in fills the item cache that Owned searches.
        SignIn();
        canvas = &NewCanvas();
        GameObject& cards =
            scene.controls.Group(*canvas, "skills", UIControls::TopLeft({0, 0}, {1280, 0}))
                .GetGameObject();
        cards.AddComponent<UiGridLayout>(scene.controls.Theme().itemCardSize,
                                         UiGridLayout::Constraint::FixedColumnCount, 4);
        // The list needs both a container to put cards in and a template to make them from before
        // the first SetListItems call.
        list = &canvas->AddComponent<UISkillList>();
        list->container = Ref<GameObject>(&cards);
        list->entryTemplate = UISkill::Template(scene.controls.Theme());
    }
    // Returns the first item in the cache with this definition. A miss is recorded with
    // ADD_FAILURE because the fatal assertions of gtest need a function returning void; the caller
    // then gets null.
    std::shared_ptr<PlayerItem> Owned(const std::string& dataId) {
        for (const auto& [id, item] : PlayerItem::DataMap()) {
            if (item->dataId == dataId) {
                return item;
            }
        }
        ADD_FAILURE() << "the new player owns no " << dataId;
        return nullptr;
    }
    // Counts a card only when it and all its parents are active, so cards kept switched off for
    // reuse or under a hidden parent are left out. The ids come in the order of the list's entry
    // map.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& [id, card] : list->UIEntries()) {
            if (card && card->GetGameObject().ActiveInHierarchy()) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    GameObject* canvas = nullptr;
    UISkillList* list = nullptr;
};

TEST_F(SkillLists, AListShowsEachPresentSkillWithItsTexts) {
    const auto* knight = dynamic_cast<const CharacterItem*>(Owned("CHAR_KNIGHT")->ItemData());
    ASSERT_NE(knight, nullptr);
    ASSERT_FALSE(knight->skills.empty());
    const BaseSkill* skill = knight->skills.front();
    std::vector<const UISkill*> told;
    // Three entries go in and one card comes out: the null is dropped and the repeated skill falls
    // on the id already present. The callback still runs for both non-null entries, so `told`
    // holds 2 pointers while Shown holds 1 id.
    list->SetListItems({nullptr, skill, skill}, [&](UISkill& card) { told.push_back(&card); });
    scene.Frame();
    EXPECT_EQ(Shown(), std::vector<std::string>{skill->Id()}) << "once, the empty entry left out";
    ASSERT_EQ(told.size(), 2u) << "told about each card it filled";
    const UISkill& card = *told.front();
    EXPECT_EQ(card.textTitle->Text(), skill->title);
    EXPECT_EQ(card.textDescription->Text(), skill->description);
    EXPECT_FALSE(card.IsEmpty());

    list->SetListItems({});
    scene.Frame();
    EXPECT_TRUE(Shown().empty()) << "filling empties the list first";
}

TEST_F(SkillLists, AnItemCardsSkillListFollowsTheCard) {
    GameObject& cards =
        scene.controls.Group(*canvas, "cards", UIControls::TopLeft({0, 400}, {1280, 0}))
            .GetGameObject();
    auto& items = canvas->AddComponent<UIItemList>();
    items.container = Ref<GameObject>(&cards);
    items.entryTemplate = UIItem::Template();
    UIItem* card = items.SetListItem(Owned("CHAR_KNIGHT"));
    ASSERT_NE(card, nullptr);
    // The follower is only given the card and the list. Nothing below tells it that the card's
    // data changed; the next frame is what makes it compare and show or hide the list.
    auto& follower = canvas->AddComponent<UIItemSkillList>();
    follower.uiItem = card;
    follower.uiSkillList = list;
    scene.Frame();
    const auto* knight = dynamic_cast<const CharacterItem*>(card->data->ItemData());
    EXPECT_TRUE(list->IsVisible());
    // The expected count is read from the card's own definition, so the test holds however many
    // skills the knight is given.
    EXPECT_EQ(Shown().size(), knight->skills.size());

    card->SetData(Owned("MAT_ORE")); // not a character: no skills to show
    scene.Frame();
    EXPECT_FALSE(list->IsVisible());
    card->SetData(Owned("CHAR_KNIGHT"));
    scene.Frame();
    EXPECT_TRUE(list->IsVisible()) << "back with the character";
}

TEST_F(SkillLists, WithoutAnItemCardTheListIsHidden) {
    // Here `uiItem` is deliberately left unset, so the follower has to cope with having no card at
    // all and not just with a card of the wrong kind.
    auto& follower = canvas->AddComponent<UIItemSkillList>();
    follower.uiSkillList = list;
    scene.Frame();
    EXPECT_FALSE(list->IsVisible());
}

} // namespace
} // namespace qelmo
