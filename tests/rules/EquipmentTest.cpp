// Equipment: one item per position of a character, an item worn by one character at a
// time, and every refusal leaving the links as they were.
#include "RulesFixture.hpp"

namespace qelmo::testing {
namespace {

class EquipmentTest : public RulesFixture {
protected:
    EquipmentTest() {
        hero = StartCharacter(0);
        knight = StartCharacter(1);
        // Looked up before sword-2 is given, so the first match can only be the sword the player
        // already had.
        sword = ItemsOf("sword").at(0).id;
        // Given items get fixed ids, which lets the tests name them directly.
        GiveItem("sword-2", "sword");
        GiveItem("shield-1", "shield");
    }

    std::string hero;
    std::string knight;
    std::string sword;
};

TEST_F(EquipmentTest, EquippingLinksTheItemToTheCharacter) {
    const auto equipped = Equip(hero, sword, "weapon");

    ASSERT_TRUE(equipped.Ok()) << equipped.error;
    // The link is kept on the equipment, so only the sword's record changes and the character is
    // not listed.
    ASSERT_EQ(equipped->updateItems.size(), 1u);
    EXPECT_EQ(equipped->updateItems[0].id, sword);
    EXPECT_EQ(Item(sword)->equipItemId, hero);
    EXPECT_EQ(Item(sword)->equipPosition, "weapon");
    EXPECT_TRUE(equipped->updateCurrencies.empty());
}

TEST_F(EquipmentTest, ASecondItemAtAnOccupiedPositionTakesTheFirstOff) {
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());

    const auto equipped = Equip(hero, "sword-2", "weapon");

    ASSERT_TRUE(equipped.Ok());
    // Both records change, and the one taken off comes first. The client needs both to show the
    // swap correctly.
    ASSERT_EQ(equipped->updateItems.size(), 2u);
    EXPECT_EQ(equipped->updateItems[0].id, sword);
    EXPECT_EQ(equipped->updateItems[0].equipItemId, "");
    EXPECT_EQ(equipped->updateItems[1].id, "sword-2");
    EXPECT_EQ(Item(sword)->equipItemId, "");
    EXPECT_EQ(Item(sword)->equipPosition, "");
    EXPECT_EQ(Item("sword-2")->equipItemId, hero);
}

TEST_F(EquipmentTest, EquipmentWornElsewhereMoves) {
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());

    const auto equipped = Equip(knight, sword, "weapon");

    ASSERT_TRUE(equipped.Ok());
    // A move overwrites the link in the one record, so there is no separate entry for taking it
    // off the hero.
    ASSERT_EQ(equipped->updateItems.size(), 1u);
    EXPECT_EQ(Item(sword)->equipItemId, knight);
    // Counts every worn record of the player, which also shows that the move linked nothing else.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM playerItem WHERE playerId=@playerId AND equipItemId!=''"),
              1);
}

TEST_F(EquipmentTest, RefusalsChangeNothing) {
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());
    const Player other = SignIn("device-2");
    const std::string othersHero = StartCharacterOf(other.id, 0);
    // Signing in on the second device makes that player the acting one, so the test has to switch
    // back before its requests.
    ActAs(player);

    struct Case {
        const char* name;
        std::string character;
        std::string equipment;
        std::string position;
        const char* error;
    };
    // An id that is unknown and an id that belongs to another player get the same error. A record
    // of the player's own but of the wrong kind gets a different one, and the position is refused
    // with a third.
    const std::vector<Case> cases = {
        {"missing character", "nobody", "sword-2", "weapon", "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {"missing equipment", hero, "nothing", "weapon", "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {"another player's character", othersHero, "sword-2", "weapon",
         "ERROR_INVALID_PLAYER_ITEM_DATA"},
        {"equipment as the character", "shield-1", "sword-2", "weapon", "ERROR_INVALID_ITEM_DATA"},
        {"a character as the equipment", hero, knight, "weapon", "ERROR_INVALID_ITEM_DATA"},
        {"a position the item does not fit", hero, "sword-2", "offhand",
         "ERROR_INVALID_EQUIP_POSITION"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Equip(c.character, c.equipment, c.position).error, c.error) << c.name;
    }
    // The sword was equipped before the refusals, so this catches a request that takes the old
    // item off before it finds the new one unacceptable.
    EXPECT_EQ(Item(sword)->equipItemId, hero);
    EXPECT_EQ(Item("sword-2")->equipItemId, "");
}

TEST_F(EquipmentTest, TakingOffClearsTheLink) {
    ASSERT_TRUE(Equip(hero, sword, "weapon").Ok());

    const auto takenOff = UnEquip(sword);

    ASSERT_TRUE(takenOff.Ok());
    // Success without a change still lists the record, so a caller can handle both outcomes alike;
    // only an unknown id is an error.
    ASSERT_EQ(takenOff->updateItems.size(), 1u);
    EXPECT_EQ(takenOff->updateItems[0].equipItemId, "");
    EXPECT_EQ(Item(sword)->equipItemId, "");
    EXPECT_EQ(Item(sword)->equipPosition, "");
}

TEST_F(EquipmentTest, TakingOffAnItemNotWornReturnsItUnchanged) {
    const auto takenOff = UnEquip("sword-2");

    ASSERT_TRUE(takenOff.Ok());
    ASSERT_EQ(takenOff->updateItems.size(), 1u);
    EXPECT_EQ(takenOff->updateItems[0].id, "sword-2");
    EXPECT_EQ(UnEquip("nothing").error, "ERROR_INVALID_PLAYER_ITEM_DATA");
}

} // namespace
} // namespace qelmo::testing
