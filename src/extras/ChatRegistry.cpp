// The chat lines and their random picks. Each category keeps its fixed size: the battle's
// taunt draws and the tests rely on it.
#include "extras/ChatRegistry.hpp"

#include "platform/RandomSource.hpp"

namespace qelmo {

namespace {

// Greetings carry their own trailing space; other first parts do not, so a joined line
// gets one space between its parts either way and never two.
std::string JoinLines(const std::string& first, const std::string& second) {
    // The two empty tests have to come before back(), which is undefined on an empty string. They
    // also keep a lone part as it is: an empty first part gives just the second, with no space in
    // front.
    if (first.empty() || second.empty() || first.back() == ' ') {
        // "Yo! " and "Help me!" join here to "Yo! Help me!", the greeting's own space doing the
        // separating. Only the end of the first part is looked at, so a second part must not begin
        // with a space.
        return first + second;
    }
    // Reached when both parts have text and the first ends in something other than a space:
    // "Great!" and "Patrol the next checkpoint" become "Great! Patrol the next checkpoint".
    return first + " " + second;
}

// The array takes its size from this list, and GetRandomText takes its index range from that size.
// With 20 lines the draw is Range(0, 20); adding or removing a line shifts the odds, and the same
// random value may then select another line.
constexpr std::string_view kEnemyTaunt[] = {
    "Prepare to die!!",
    "You will be destroyed",
    "lol you die now",
    "Is that all you've got?",
    "You cannot win!",
    "Surrender now!",
    "Your team is finished!",
    "We will crush you!",
    "Run while you can!",
    "Too slow!",
    "You are no match for us",
    "This ends here!",
    "Give up already!",
    "Nobody escapes us!",
    "Your luck has run out",
    "Say goodbye!",
    "You should not have come here",
    "Weak!",
    "We outnumber you!",
    "ha ha ha!",
};
// These are first parts for JoinLines. A greeting added without the space at its end would still
// join correctly, but one ending in two spaces would keep both.
constexpr std::string_view kHello[] = {
    "Hi! ", "Greetings! ", "Hi.. ", "hello ", "Yo! ", "O hai! ", "Hellloo! ", "Hi. ", "hi. ",
};
// Second parts, placed after a greeting by GetRandomFriendTaunt, so they carry no space at either
// end.
constexpr std::string_view kFriendNeedHelp[] = {
    "Need help!", "Need assistance!", "Under heavy attack!",     "Help me!", "Help!!",
    "help!",      "Need assitance!",  "The enemy is attacking!",
};
// Each line has to read as a whole message, since GetEnemyAmbush returns it with nothing in front.
constexpr std::string_view kAmbush[] = {
    "It was an ambush!", "Enemy forces detected!", "Ambush!!!!",         "Enemies Detected!",
    "Enemies!!!!",       "It's an ambush!",        "The enemy is here!", "Enemy fighters detected!",
};
constexpr std::string_view kObjectiveProtectTeam[] = {
    "Our team is under attack!", "Quick! Our army is under attack",
    "Our team requires help!",   "Our army requires assistance!",
    "Our party needs help!",     "Our army needs assistance!",
};
constexpr std::string_view kObjectiveDestroyEnemyForce[] = {
    "Enemy Force Detected!",
    "Destroy the enemy force!",
    "An enemy group is at the checkpoint",
    "Wipe out the enemy force!",
    "Enemy squad ahead!",
    "Take down every enemy!",
    "Hostiles in the area!",
    "Eliminate the enemy group!",
    "The enemy force is close",
    "Defeat all enemies!",
    "Enemy forces incoming!",
    "Clear out the enemy force",
    "Engage the enemy!",
    "Leave no enemy standing!",
};
constexpr std::string_view kDungeonComplete[] = {
    "Excellent! Dungeon Complete!",
    "Great! Mission Complete!",
    "Quest Success!",
    "Dungeon cleared!",
    "Mission accomplished!",
    "Well done! Area secured!",
    "Victory!",
    "All enemies defeated!",
    "Great work, team!",
    "Quest complete!",
    "The dungeon is ours!",
    "Outstanding! Mission Complete!",
    "Nice! Dungeon Complete!",
    "Objective complete!",
    "Success! Head back to base",
    "Area cleared!",
    "Perfect! Quest Success!",
    "That's how it's done!",
    "Mission Success!",
    "Good job! Dungeon cleared!",
    "The enemy has been defeated!",
    "Awesome! Mission Complete!",
    "Brilliant work!",
    "We did it!",
    "Dungeon complete, well fought!",
    "Quest finished!",
    "Amazing! All clear!",
    "Enemy base destroyed!",
    "Job done!",
    "Flawless! Mission Complete!",
};
constexpr std::string_view kProtectAssets[] = {
    "Protect friendly assets at the checkpoint",
    "Enemy ships are attacking our assets!",
    "Defend our assets!",
    "Guard the checkpoint!",
    "Our assets are under attack!",
    "Protect the supply line!",
    "Keep the enemy away from our assets",
    "Defend the outpost!",
    "Hold the line at the checkpoint!",
    "The enemy is targeting our assets!",
    "Protect the convoy!",
    "Don't let them reach our assets!",
    "Our base needs protection!",
    "Defend friendly assets!",
    "The checkpoint is under fire!",
    "Cover our assets!",
    "Enemy raiders near our assets!",
    "Secure the friendly assets!",
    "Protect the generators!",
    "Keep our assets safe!",
    "Our cores are under attack!",
    "Defend the cores!",
    "Guard the friendly assets!",
    "Stop the enemy attack on our assets!",
    "Our assets need cover!",
    "Protect the depot!",
    "The enemy is closing in on our assets!",
    "Defend the checkpoint at all costs!",
    "Shield our assets!",
    "Enemies are raiding our assets!",
    "Repel the attack on our assets!",
    "Keep the checkpoint safe!",
    "Our assets must survive!",
};
constexpr std::string_view kObjectiveGoToDestroyEnemyAssets[] = {
    "Go destroy the enemy asset",    "Destroy the enemy cores!",
    "Take out the enemy assets!",    "Destroy the enemy outpost!",
    "Hit the enemy supply line!",    "Go wreck their assets!",
    "Destroy the enemy generators!", "Target the enemy cores!",
    "Bring down the enemy base!",    "Destroy their depot!",
    "Attack the enemy assets!",      "Break the enemy defences!",
    "Go take out their cores!",      "Destroy the enemy convoy!",
    "Strike the enemy assets!",      "Raid the enemy outpost!",
    "Destroy everything they own!",  "Take down their generators!",
    "Go destroy the enemy core",     "Sabotage the enemy assets!",
    "Burn the enemy depot!",         "Wreck the enemy base!",
    "Destroy the enemy towers!",     "Knock out their supply line!",
    "Go hit the enemy cores!",       "Destroy the enemy structures!",
    "Target their assets!",          "Demolish the enemy outpost!",
    "Go destroy their base!",        "Tear down the enemy defences!",
    "Smash the enemy cores!",        "Destroy the enemy checkpoint!",
    "Eliminate the enemy assets!",
};
constexpr std::string_view kCheckingArea[] = {
    "Checking Area...", "Scanning...",          "Hold this position",
    "Searching...",     "Looking around...",    "Checking the perimeter",
    "Stay alert...",    "Sweeping the area...",
};
constexpr std::string_view kNothingHere[] = {
    "No enemies detected",
    "Nothing here!",
    "This area is empty..",
    "All clear.",
    "Nobody here.",
    "Area is clear",
    "No sign of the enemy",
    "Empty...",
    "Nothing found.",
    "No contacts.",
    "It's quiet here..",
    "No hostiles.",
    "Clear!",
    "Nothing on radar",
    "No one around.",
    "Too quiet..",
    "The area is empty",
};
constexpr std::string_view kFriendAllOk[] = {
    "All is OK.",          "No enemies on radar",   "Where are the enemies?", "All good here.",
    "Everything is fine.", "Quiet so far.",         "Nothing to report.",     "Status OK.",
    "We are fine.",        "All clear on my side.", "Holding position.",      "No trouble here.",
    "Team is OK.",         "Situation normal.",     "Ready when you are.",    "Standing by.",
    "All systems OK.",     "No damage taken.",      "Looking good.",          "We are safe.",
    "Nothing yet.",
};
// First parts for GetRandomNextWaypointText. They end in punctuation with no space after it, so
// JoinLines supplies the space.
constexpr std::string_view kExcellentCool[] = {
    "Great!",  "Good job!", "Wow! Nice!", "Excellent!", "Cool!",      "Well done!",
    "Nice!",   "Awesome!",  "Sweet!",     "Perfect!",   "Nice work!", "Brilliant!",
    "Superb!", "Amazing!",  "Good work!", "Fantastic!",
};
// Second parts, read after a praise, so each one has to make sense as a sentence of its own:
// "Cool! Take the next checkpoint".
constexpr std::string_view kObjectiveGoToDestroyNextEnemyShips[] = {
    "Patrol the next checkpoint",    "Destroy enemies nearby",
    "Move to the next checkpoint",   "Head to the next area",
    "Clear the next checkpoint",     "Find the next enemy group",
    "On to the next checkpoint",     "Hunt the remaining enemies",
    "Push forward to the next area", "Sweep the next checkpoint",
    "Search for more enemies",       "Advance to the next position",
    "Take the next checkpoint",      "Keep moving, more enemies ahead",
    "Destroy the enemies ahead",
};
// Second parts, read after a greeting by GetRandomWaypointTextStart. They speak of reaching a
// checkpoint, while the list above speaks of moving on to another one.
constexpr std::string_view kObjectiveGoToDestroyEnemyShips[] = {
    "Go to the Checkpoint",
    "Destroy enemies in the checkpoint",
    "Head to the checkpoint",
    "Clear the checkpoint of enemies",
    "Move out to the checkpoint",
    "Enemies at the checkpoint, go!",
    "Reach the checkpoint",
    "Attack the enemies at the checkpoint",
    "Secure the checkpoint",
    "Go clear the checkpoint",
    "Destroy all enemies at the checkpoint",
    "Proceed to the checkpoint",
    "Take the checkpoint",
    "Sweep the checkpoint",
    "Wipe out the checkpoint defenders",
};

// Each span points at its array above and takes its length from it, so a changed list needs no
// edit here. Designated initialisers must follow the order in which Lines declares its fields. A
// field left out would still compile: its span would be empty and its getter would quietly return
// the empty text.
constexpr ChatRegistry::Lines kLines{
    .enemyTaunt = kEnemyTaunt,
    .hello = kHello,
    .friendNeedHelp = kFriendNeedHelp,
    .ambush = kAmbush,
    .objectiveProtectTeam = kObjectiveProtectTeam,
    .objectiveDestroyEnemyForce = kObjectiveDestroyEnemyForce,
    .dungeonComplete = kDungeonComplete,
    .protectAssets = kProtectAssets,
    .objectiveGoToDestroyEnemyAssets = kObjectiveGoToDestroyEnemyAssets,
    .checkingArea = kCheckingArea,
    .nothingHere = kNothingHere,
    .friendAllOk = kFriendAllOk,
    .excellentCool = kExcellentCool,
    .objectiveGoToDestroyNextEnemyShips = kObjectiveGoToDestroyNextEnemyShips,
    .objectiveGoToDestroyEnemyShips = kObjectiveGoToDestroyEnemyShips,
};

} // namespace

// Hands out the one constant table by reference. The arrays and the string literals behind the
// spans last as long as the program, so callers may keep the reference or a span without copying.
const ChatRegistry::Lines& ChatRegistry::Table() {
    return kLines;
}

// The one place where a line is picked; the other getters choose a list and come through here. A
// call takes one draw from the random source for a list with lines and none for an empty list.
std::string ChatRegistry::GetRandomText(Texts texts, RandomSource& random) {
    // Without this an empty list would ask for Range(0, 0) and then index a span that has no
    // elements.
    if (texts.empty()) {
        return {};
    }
    // The upper bound is the size itself, so the index fits only because Range leaves its upper
    // bound out: for 8 lines the valid results are 0 to 7. Range works with int and the span with
    // size_t, hence the two casts. The result is a string of its own, which the caller may change
    // freely.
    return std::string(
        texts[static_cast<std::size_t>(random.Range(0, static_cast<int>(texts.size())))]);
}

// Costs a single draw, so where it stands among other users of the same random source affects what
// they get afterwards.
std::string ChatRegistry::GetRandomEnemyTaunt(RandomSource& random) {
    return GetRandomText(kLines.enemyTaunt, random);
}

// Returns a line as it stands in the list. Successive calls are independent draws, so the same
// text can come up twice running.
std::string ChatRegistry::GetEnemyAmbush(RandomSource& random) {
    return GetRandomText(kLines.ambush, random);
}

// With 6 lines to choose from, a given text has a chance of 1 in 6 on each call, so repeats are
// more common here than in the longer lists.
std::string ChatRegistry::GetObjectiveProtectTeam(RandomSource& random) {
    return GetRandomText(kLines.objectiveProtectTeam, random);
}

std::string ChatRegistry::GetDestroyEnemyForce(RandomSource& random) {
    return GetRandomText(kLines.objectiveDestroyEnemyForce, random);
}

// Draws from 30 lines, where the same text comes up twice running about once in 30 calls.
std::string ChatRegistry::GetDungeonComplete(RandomSource& random) {
    return GetRandomText(kLines.dungeonComplete, random);
}

std::string ChatRegistry::GetProtectAssets(RandomSource& random) {
    return GetRandomText(kLines.protectAssets, random);
}

// Reads the objectiveGoToDestroyEnemyAssets list; the similarly named GetDestroyEnemyForce above
// reads a different one, about enemy groups.
std::string ChatRegistry::GetDestroyEnemyAssets(RandomSource& random) {
    return GetRandomText(kLines.objectiveGoToDestroyEnemyAssets, random);
}

std::string ChatRegistry::GetRandomCheckingArea(RandomSource& random) {
    return GetRandomText(kLines.checkingArea, random);
}

// Takes its text from the nothingHere list, not from checkingArea, which holds the lines said
// while the search is still going on.
std::string ChatRegistry::GetRandomNothingFound(RandomSource& random) {
    return GetRandomText(kLines.nothingHere, random);
}

// Two independent draws, 9 greetings by 8 calls for help, give 72 possible messages.
std::string ChatRegistry::GetRandomFriendTaunt(RandomSource& random) {
    // The greeting is drawn in a statement of its own so that it always uses the random source
    // first. With both draws written as arguments of one call, C++ would leave their order open,
    // and the same seed could give different messages on different compilers.
    std::string hello = GetRandomText(kLines.hello, random);
    return JoinLines(hello, GetRandomText(kLines.friendNeedHelp, random));
}

// Pairs 9 greetings with 15 orders, so 135 messages are possible.
std::string ChatRegistry::GetRandomWaypointTextStart(RandomSource& random) {
    // Drawn before the order for the same reason as in GetRandomFriendTaunt: the sequence of draws
    // stays fixed for a given seed.
    std::string hello = GetRandomText(kLines.hello, random);
    return JoinLines(hello, GetRandomText(kLines.objectiveGoToDestroyEnemyShips, random));
}

// Pairs 16 praises with 15 orders, 240 messages in all.
std::string ChatRegistry::GetRandomNextWaypointText(RandomSource& random) {
    // Kept apart from the second draw, so the praise takes the first random value and the order
    // the second.
    std::string praise = GetRandomText(kLines.excellentCool, random);
    return JoinLines(praise, GetRandomText(kLines.objectiveGoToDestroyNextEnemyShips, random));
}

} // namespace qelmo
