// What a unit's death does to the parts the scene marks for it: the particles named to stop
// at death stop emitting, and the body drops to its dead height.
#include "battle/scene/CharacterEntity.hpp"
#include "battle/scene/GamePlayFormation.hpp"
#include "definitions/CharacterItem.hpp"
#include "definitions/GameDatabase.hpp"
#include "definitions/ItemTier.hpp"
#include "definitions/ModelData.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/headless/HeadlessPlatform.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "platform/RandomSource.hpp"
#include "player/ClientState.hpp"
#include "player/PlayerItem.hpp"

#include <gtest/gtest.h>

namespace qelmo {
namespace {

// Builds one level 1 fighter in a one-slot formation of a headless world, so a test can attach
// scene parts to the unit, kill it with one call and check what the death did to them.
class UnitDeathTest : public ::testing::Test {
protected:
    UnitDeathTest() {
        auto& tier = database.arena.Create<ItemTier>();
        tier.id = "TIER";
        tier.maxLevel = 10;
        auto& model = database.arena.Create<ModelData>();
        model.id = "FIGURE";
        auto& character = database.arena.Create<CharacterItem>();
        character.id = "FIGHTER";
        character.itemTier = &tier;
        character.model = &model;
        character.attributes.hp = Int32Attribute(100, 100, 1);
        database.items.push_back(&character);
        database.Setup();
        // This static setting outlives a single test, so each test points it at its own database
        // before creating the player item.
        BasePlayerData::SetGameDatabase(&database);

        World& world = engine.GetWorld();
        GameObject& row = world.CreateObject("Row");
        formation = &row.AddComponent<GamePlayFormation>();
        formation->random = &random;
        // The container's place in the list is the slot number: this first one is slot 0, which
        // SetCharacter fills below.
        formation->containers.push_back(&world.CreateObject("slot", &row));
        engine.RunFrames(1);
        unit = formation->SetCharacter(
            0, std::make_shared<PlayerItem>(PlayerItem::CreateActorItemWithLevel(character, 1)));
    }

    /// A hit no defence survives, from an attacker whose accuracy always lands.
    void Kill() { unit->ReceiveDamage(100000, 0, 10, 0, 1, 1, 0, nullptr); }

    // A fresh client state for each test: empty caches, nobody signed in.
    ClientState clientState;
    // Members are destroyed in reverse order, so the engine and its world go before the platform,
    // random source and definitions they refer to.
    GameDatabase database;
    RandomSource random;
    HeadlessPlatform platform;
    Engine engine{platform};
    // Both point at components owned by the world, so they are valid only while the engine lives.
    GamePlayFormation* formation = nullptr;
    CharacterEntity* unit = nullptr;
};

TEST_F(UnitDeathTest, ParticlesMarkedForDeathStopEmittingAndTheBodyDrops) {
    ASSERT_NE(unit, nullptr);
    World& world = engine.GetWorld();
    GameObject& aura = world.CreateObject("Aura", &unit->GetGameObject());
    // Only the aura is named to the unit below; the spark, its child, shows that the stop reaches
    // nested systems too.
    GameObject& spark = world.CreateObject("Spark", &aura);
    ParticleSystem* systems[] = {&aura.AddComponent<ParticleSystem>(ParticleLook{}),
                                 &spark.AddComponent<ParticleSystem>(ParticleLook{})};
    for (ParticleSystem* system : systems) {
        // A looping system does not run out by itself, so a later stop must come from the death.
        system->looping = true;
        system->Play();
    }
    engine.RunFrames(1);
    for (ParticleSystem* system : systems) {
        ASSERT_TRUE(system->IsEmitting());
    }
    unit->disableParticlesOnDeath = &aura;
    unit->yOffsetDead = -0.5f;

    // No frame runs after this, so the checks below see only what the hit itself did.
    Kill();

    EXPECT_LE(unit->hp, 0);
    for (ParticleSystem* system : systems) {
        EXPECT_FALSE(system->IsEmitting());
    }
    // The death also clears the field, so it serves one death only.
    EXPECT_EQ(unit->disableParticlesOnDeath, nullptr);
    EXPECT_FLOAT_EQ(unit->GetTransform().Position().y, -0.5f);
}

} // namespace
} // namespace qelmo
