// Warnings about a pack that loads but would not play as its author expects. None of these
// stops the game: the rules skip what they cannot resolve.
#include "content/ContentBuilder.hpp"

#include <unordered_set>

namespace qelmo {

// Relies on the indexes by id, so it must run after the database's Setup, and LoadContentPack
// calls it only for a pack without errors. It adds warnings only, which leave the pack usable.
void ContentBuilder::WarnAboutSetUpDatabase() {
    WarnAboutUnreachableStages();
    for (const auto& [id, stage] : database_.stagesById) {
        const Location where = OriginOf(stage);
        for (std::size_t i = 0; i < stage->rewardItems.size(); ++i) {
            WarnAboutUnregistered(stage->rewardItems[i].item,
                                  where.Child("rewardItems").Index(i).Child("item"),
                                  "this drop is never paid");
        }
    }
    for (const auto& [id, box] : database_.lootBoxesById) {
        const Location where = OriginOf(box);
        for (std::size_t i = 0; i < box->lootboxRewards.size(); ++i) {
            WarnAboutUnregistered(
                box->lootboxRewards[i].rewardItem.item,
                where.Child("lootboxRewards").Index(i).Child("rewardItem").Child("item"),
                "this reward is never given");
        }
    }
    for (const auto& [id, item] : database_.itemsById) {
        const auto* actor = dynamic_cast<const BaseActorItem*>(item);
        // Items that are not actors and actors without evolution both end up as null here and are
        // skipped.
        const SpecificItemEvolve* evolve = actor ? actor->GetSpecificItemEvolve() : nullptr;
        if (evolve == nullptr) {
            continue;
        }
        const Location where = OriginOf(item).Child("evolveInfo");
        WarnAboutUnregistered(evolve->GetEvolveItem(), where.Child("evolveItem"),
                              "the evolved item cannot be found");
        for (std::size_t i = 0; i < evolve->requiredMaterials.size(); ++i) {
            WarnAboutUnregistered(evolve->requiredMaterials[i].item,
                                  where.Child("requiredMaterials").Index(i).Child("item"),
                                  "players can never own this material");
        }
    }
    for (const CharacterItem* character : characters_) {
        if (character->model == nullptr) {
            const Location where = OriginOf(character);
            report_.Warning(where.file->name, where.path,
                            "character \"" + character->Id() +
                                "\" has no model: the battle shows a default look");
        }
    }
    WarnAboutDrawTables();
}

// Walks the unlock graph from the stages open at the start and warns about each indexed stage it
// never meets. If A is open and unlocks B, both are reachable; if C and D only unlock each other,
// both get a warning.
void ContentBuilder::WarnAboutUnreachableStages() {
    std::unordered_set<const BaseStage*> reachable;
    // Serves as a stack of stages still to visit. The order does not matter, because only
    // membership in `reachable` is used afterwards.
    std::vector<const BaseStage*> open(database_.unlockStages.begin(),
                                       database_.unlockStages.end());
    while (!open.empty()) {
        const BaseStage* stage = open.back();
        open.pop_back();
        // insert reports false for a stage already visited, so stages that unlock each other in a
        // circle are expanded once and the loop ends. Null entries are dropped before they could
        // be followed.
        if (stage == nullptr || !reachable.insert(stage).second) {
            continue;
        }
        open.insert(open.end(), stage->unlockStages.begin(), stage->unlockStages.end());
    }
    for (const auto& [id, stage] : database_.stagesById) {
        if (!reachable.contains(stage)) {
            const Location where = OriginOf(stage);
            report_.Warning(where.file->name, where.path,
                            "stage \"" + id +
                                "\" can never be played: it is not in unlockStages and no "
                                "playable stage unlocks it");
        }
    }
}

// `where` is the place that refers to the item, not the item's own definition, so the author is
// led to the reference. `consequence` completes the sentence after "so".
void ContentBuilder::WarnAboutUnregistered(const BaseItem* item, const Location& where,
                                           const std::string& consequence) {
    // Compares the object and not just its id: a different item registered under the same id still
    // leads to the warning. An empty reference is no problem of registration and passes silently.
    if (item == nullptr || database_.itemsById.Find(item->Id()) == item) {
        return;
    }
    report_.Warning(where.file->name, where.path,
                    "item \"" + item->Id() +
                        "\" is not in items, startItems or startCharacters, so " + consequence);
}

void ContentBuilder::WarnAboutDrawTables() {
    for (const auto& [id, baseStage] : database_.stagesById) {
        const auto* stage = dynamic_cast<const Stage*>(baseStage);
        const Location where = OriginOf(baseStage);
        // The foe checks below loop over waves, so a stage without any would otherwise get no
        // message about it.
        if (stage->waves.empty()) {
            report_.Warning(where.file->name, where.path, "stage \"" + id + "\" has no waves");
        }
        for (std::size_t i = 0; i < stage->waves.size(); ++i) {
            // The warning is given per wave: a stage with three waves, one of them with fixed foes
            // and useRandomFoes off, gets two warnings when randomFoes is empty.
            const StageWave& wave = stage->waves[i];
            // A wave without fixed foes draws a random group as well.
            if ((wave.useRandomFoes || wave.foes.empty()) && stage->randomFoes.empty()) {
                const Location at = where.Child("waves").Index(i);
                report_.Warning(at.file->name, at.path,
                                "the wave draws a random foe group but the stage has no "
                                "randomFoes");
            }
        }
        for (std::size_t i = 0; i < stage->randomFoes.size(); ++i) {
            // Each entry is judged alone, so a table whose weights are all 0 gets one warning per
            // entry.
            if (stage->randomFoes[i].randomWeight <= 0) {
                const Location at = where.Child("randomFoes").Index(i).Child("randomWeight");
                report_.Warning(at.file->name, at.path, "a weight of 0 or less is never drawn");
            }
        }
    }
    for (const auto& [id, box] : database_.lootBoxesById) {
        const Location where = OriginOf(box);
        // Independent of the check for packs below: a box lacking both lists gets two warnings.
        if (box->lootboxRewards.empty()) {
            report_.Warning(where.file->name, where.path,
                            "loot box \"" + id + "\" has no rewards: opening it gives nothing");
        }
        if (box->lootboxPacks.empty()) {
            report_.Warning(where.file->name, where.path,
                            "loot box \"" + id + "\" has no packs: it cannot be bought");
        }
        for (std::size_t i = 0; i < box->lootboxRewards.size(); ++i) {
            if (box->lootboxRewards[i].randomWeight <= 0) {
                const Location at = where.Child("lootboxRewards").Index(i).Child("randomWeight");
                report_.Warning(at.file->name, at.path, "a weight of 0 or less is never drawn");
            }
        }
    }
}

} // namespace qelmo
