// Floating combat texts: each hit of a fight puts its amount over the unit hit, a miss its
// miss text, and every text goes away once its time is up.
#include "BattleScreensFixture.hpp"

#include "battle/scene/UnitName.hpp"
#include "engine/core/Time.hpp"
#include "service/Consts.hpp"
#include "texts/LanguageManager.hpp"
#include "ui/battle/UICombatText.hpp"

#include <algorithm>
#include <set>

namespace qelmo::testing {
namespace {

// The amounts the fight reported, in order.
class HitAmounts : public IBattleObserver {
public:
    explicit HitAmounts(IBattleObserver& next) : next_(next) {}
    std::vector<int> hits;
    int misses = 0;
    void OnHit(const CharacterEntity* attacker, const CharacterEntity& target, int amount,
               bool critical, bool blocked) override {
        hits.push_back(amount);
        next_.OnHit(attacker, target, amount, critical, blocked);
    }
    void OnMiss(const CharacterEntity* attacker, const CharacterEntity& target) override {
        ++misses;
        next_.OnMiss(attacker, target);
    }

private:
    IBattleObserver& next_;
};

using UICombatTextTest = BattleScreensFixture;

TEST_F(UICombatTextTest, EveryHitShowsItsAmountForAWhile) {
    std::unique_ptr<HitAmounts> amounts;
    configureManager = [&](GamePlayManager& manager) {
        screens = &UIBattleScreens::Attach(manager.GetWorld(), manager);
        amounts = std::make_unique<HitAmounts>(screens->summary);
        manager.observers.Subscribe(*amounts);
    };
    SignIn();
    preferences->SetInt(Consts::KeyIsAutoPlay, 1);
    StartRun(*buffedStage);
    // Collect every combat text as it appears, with what it shows (by live reference: a
    // new text may take the memory of one that is gone).
    std::vector<Ref<UICombatText>> seen;
    std::vector<std::string> shown;
    ASSERT_TRUE(RunUntil([&] {
        for (UICombatText* text : GameWorld().FindObjectsOfType<UICombatText>()) {
            if (std::none_of(seen.begin(), seen.end(),
                             [&](const Ref<UICombatText>& known) { return known.Get() == text; })) {
                seen.emplace_back(text);
                shown.push_back(text->text->Text());
            }
        }
        return FightEnded();
    }));
    std::vector<std::string> expected;
    for (int amount : amounts->hits) {
        expected.push_back(LanguageManager::FormatNumber(amount));
    }
    std::vector<std::string> hitTexts;
    int missTexts = 0;
    for (const std::string& text : shown) {
        if (text == LanguageManager::GetText("TEXT_COMBAT_MISS")) {
            ++missTexts;
        } else {
            hitTexts.push_back(text);
        }
    }
    // Heal and poison ticks show texts too: every hit's amount is among the texts.
    std::multiset<std::string> left(hitTexts.begin(), hitTexts.end());
    for (const std::string& amount : expected) {
        const auto found = left.find(amount);
        ASSERT_NE(found, left.end()) << "no text for a hit of " << amount;
        left.erase(found);
    }
    EXPECT_EQ(missTexts, amounts->misses);
    ASSERT_FALSE(expected.empty());

    // Every text leaves after its lifetime.
    engine->RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return false; }, 3.0) == false);
    EXPECT_TRUE(GameWorld().FindObjectsOfType<UICombatText>().empty());
}

} // namespace
} // namespace qelmo::testing
