/*
 * Sets up one stage and a starting team in which stats and hp keep changing while the fight runs.
 * The constructor makes four skills through BuffSkill, fills in what each buff does, gives the
 * skills to characters, and then lists those characters as the starting team and as the foes of
 * two waves. It only prepares data; the derived tests sign in and start the run on buffedStage
 * themselves.
 */
#include "BuffedFightFixture.hpp"

namespace qelmo::testing {

BuffedFightFixture::BuffedFightFixture() {
    // Here and in the other three skills the cool-down is one turn shorter than the buff, so a
    // skill can be ready again while its buff is still held.
    Skill& haste = BuffSkill("HASTE", "Haste", SkillUsageScope::Self, BuffScope::AllAllies, 3, 2);
    haste.buffs[0]->attributes.spd = 9;
    Skill& mend = BuffSkill("MEND", "Mend", SkillUsageScope::Self, BuffScope::AllAllies, 2, 1);
    mend.buffs[0]->pAtkHealRate = 0.5f;
    Skill& chill =
        BuffSkill("CHILL", "Chill", SkillUsageScope::Enemy, BuffScope::SelectedTarget, 2, 1);
    chill.buffs[0]->attributes.spd = -7;
    chill.buffs[0]->type = BuffType::Nerf;
    Skill& venom =
        BuffSkill("VENOM", "Venom", SkillUsageScope::Enemy, BuffScope::SelectedTarget, 3, 2);
    venom.buffs[0]->pAtkHealRate = -0.4f;
    venom.buffs[0]->type = BuffType::Nerf;

    CharacterItem& swift = AddCharacter("SWIFT", 420, 34, 8, 15);
    swift.skills = {&haste};
    CharacterItem& sage = AddCharacter("SAGE", 360, 30, 6, 10);
    sage.skills = {&mend};
    CharacterItem& guard = AddCharacter("GUARD", 520, 26, 12, 7);
    database.startCharacters = {&swift, &sage, &guard};

    CharacterItem& frost = AddCharacter("FROST", 160, 22, 4, 12);
    frost.skills = {&chill};
    CharacterItem& adder = AddCharacter("ADDER", 130, 20, 3, 13);
    adder.skills = {&venom};
    CharacterItem& brute = AddCharacter("BRUTE", 220, 28, 6, 6);
    const std::pair<CharacterItem*, const char*> titles[] = {{&swift, "Swift"}, {&sage, "Sage"},
                                                             {&guard, "Guard"}, {&frost, "Frost"},
                                                             {&adder, "Adder"}, {&brute, "Brute"}};
    for (const auto& [character, title] : titles) {
        character->title = title;
    }
    // FROST stands twice in the second wave, and both foes there also appear in the first, so a
    // character alone does not identify a foe.
    buffedStage = &AddStage("STAGE_BUFFED", {{&frost, &adder, &brute}, {&adder, &frost, &frost}});
}

// The returned skill holds its one buff with neither stats nor heal rate, which the constructor
// then sets through buffs[0].
Skill& BuffedFightFixture::BuffSkill(const std::string& id, const std::string& title,
                                     SkillUsageScope usage, BuffScope scope, int turns,
                                     int coolDown) {
    Skill& skill = AddSkill(id);
    skill.title = title;
    skill.usageScope = usage;
    skill.coolDownTurns = coolDown;
    SkillBuff buff;
    buff.buffScope = scope;
    buff.applyChance = 1;
    buff.applyTurns = turns;
    skill.buffs = {buff};
    return skill;
}

} // namespace qelmo::testing
