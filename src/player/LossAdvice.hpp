// What the lose screen advises: the first thing the player can actually do to get stronger,
// worked out from the client caches. Tomes waiting in the bag come first, then gear nobody
// wears where a team member has room, then a loot box the balance pays for; with none of
// these, winning an earlier stage again is what is left.
#pragma once

namespace qelmo {

class GameDatabase;

enum class LossAdvice { FeedTomes, WearGear, OpenBox, ReplayStages };

/// The advice for the signed-in player, from its cached records.
LossAdvice AdviceAfterALoss(const GameDatabase& database);

/// The screen text key of an advice.
const char* AdviceTextKey(LossAdvice advice);

} // namespace qelmo
