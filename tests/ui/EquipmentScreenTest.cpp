// The equipment screen over the real service, opened from the inventory for a character:
// a slot per position the pack's equipment fits, pick then tap puts a piece on (the store
// links it to the character at that position), a tap on a worn slot with nothing picked
// takes it off, and a tap on an empty slot with nothing picked does nothing. Beside the slots
// the character's figure stands in the preview.
#include "GameScreenFixture.hpp"

#include "definitions/CharacterItem.hpp"
#include "engine/animation/ModelRenderer.hpp"
#include "engine/render/FrameCollector.hpp"
#include "service/store/SqliteDatabase.hpp"
#include "ui/ManageScene.hpp"
#include "ui/UICharacterPreview.hpp"
#include "ui/UIEquipmentManager.hpp"

namespace qelmo {
namespace {

class EquipmentScreen : public testing::GameScreenFixture {
protected:
    void SetUp() override {
        RegisterManageScene();
        SignIn();
        store = std::make_unique<SqliteDatabase>((directory / "qelmoDb.sqlite3").string());
        scene.Frame();
        Tap("manage.inventory");
        Tap("inventory.item." + Owned("CHAR_KNIGHT"));
        Tap("inventory.equipment");
    }
    void Tap(const std::string& name) {
        scene.Click(name);
        scene.Frames(2);
    }
    std::string Owned(const std::string& dataId) {
        auto rows =
            store->ExecuteReader("SELECT id FROM playerItem WHERE dataId=@d", {{"@d", dataId}});
        return rows.Read() ? rows.GetString(0) : std::string();
    }
    std::string Link(const std::string& id) {
        auto rows = store->ExecuteReader(
            "SELECT equipItemId || '@' || equipPosition FROM playerItem WHERE id=@id",
            {{"@id", id}});
        return rows.Read() ? rows.GetString(0) : std::string();
    }
    std::unique_ptr<SqliteDatabase> store;
};

TEST_F(EquipmentScreen, PickThenTapPutsOnAndATapOnAWornSlotTakesOff) {
    ASSERT_TRUE(scene.Shown("equipment"));
    EXPECT_EQ(scene.Text("equipment.character"), "Knight");
    for (const char* position : {"WEAPON", "ARMOR", "ACCESSORY"}) {
        EXPECT_TRUE(scene.Shown(std::string("equipment.slot.") + position)) << position;
    }
    const std::string knight = Owned("CHAR_KNIGHT");
    const std::string sword = Owned("EQUIP_SWORD");

    Tap("equipment.slot.WEAPON"); // empty, nothing picked: nothing happens
    EXPECT_EQ(Link(sword), "@");
    Tap("equipment.item." + sword);
    Tap("equipment.slot.WEAPON");

    EXPECT_EQ(Link(sword), knight + "@WEAPON");
    EXPECT_EQ(scene.Text("equipment.slot.WEAPON"), "Iron Sword");

    Tap("equipment.slot.WEAPON");

    EXPECT_EQ(Link(sword), "@");
    EXPECT_EQ(scene.Text("equipment.slot.WEAPON"), "");
}

TEST_F(EquipmentScreen, APieceAtAPositionItDoesNotFitIsRefusedAndNothingChanges) {
    const std::string sword = Owned("EQUIP_SWORD");
    Tap("equipment.item." + sword);

    Tap("equipment.slot.ARMOR");

    EXPECT_TRUE(scene.Shown("dialog.window"));
    EXPECT_EQ(Link(sword), "@");
    EXPECT_EQ(scene.Text("equipment.slot.ARMOR"), "");
}

TEST_F(EquipmentScreen, ThePreviewShowsTheCharacterItOpenedForThroughPutOnAndTakeOff) {
    auto* preview = scene.Find("equipment.preview").GetComponent<UICharacterPreview>();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Shown(), nullptr);
    EXPECT_EQ(preview->Shown()->id, "CHAR_KNIGHT");
    GameObject* figure = preview->Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetComponent<ModelRenderer>()->Look().id, "MODEL_KNIGHT");

    // The content gives equipment no look, so the knight's figure stays as it turns.
    const std::string sword = Owned("EQUIP_SWORD");
    Tap("equipment.item." + sword);
    Tap("equipment.slot.WEAPON");
    ASSERT_EQ(scene.Text("equipment.slot.WEAPON"), "Iron Sword");
    EXPECT_EQ(preview->Figure(), figure);
    Tap("equipment.slot.WEAPON");
    EXPECT_EQ(preview->Figure(), figure);

    // Another character picked in the inventory takes the plinth.
    Tap("equipment.close");
    EXPECT_EQ(preview->Figure(), nullptr);
    Tap("inventory.item." + Owned("CHAR_ARCHER"));
    Tap("inventory.equipment");
    ASSERT_NE(preview->Figure(), nullptr);
    EXPECT_EQ(preview->Shown()->id, "CHAR_ARCHER");
    EXPECT_EQ(preview->Figure()->GetComponent<ModelRenderer>()->Look().id, "MODEL_ARCHER");
    RenderFrame frame;
    CollectRenderFrame(world(), frame);
    EXPECT_TRUE(frame.meshes.empty()); // the scene behind the screens never shows the figure
    ASSERT_EQ(frame.viewports.size(), 1u);
    EXPECT_FALSE(frame.viewports[0].meshes.empty());
}

} // namespace
} // namespace qelmo
