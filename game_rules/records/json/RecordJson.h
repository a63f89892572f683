#pragma once

#include "game_rules/records/AdventureGameLevelConfig.h"
#include "game_rules/records/GameSnapshotData.h"
#include "game_rules/records/json/BoardMapJson.h"
#include "game_rules/records/json/JsonReader.h"

// The stored form of the snapshot records and of a level definition. Writers give the members
// in the game's order; readers take any order, pass over keys they do not know, and keep the
// record's default for a member the document lacks.
namespace Velmora::scripts::GameLogic::RecordJson {

using BoardMapJson::OrderedJson;

OrderedJson Write(const ClassicGameSnapshotData& snapshot);
OrderedJson Write(const AdventureGameSnapshotData& snapshot);
OrderedJson Write(const AdventureGameLevelConfig& level);

// Each reads a whole document into a new record, or throws JsonConvertError.
void Read(const JsonRead::Json& document, ClassicGameSnapshotData& snapshot);
void Read(const JsonRead::Json& document, AdventureGameSnapshotData& snapshot);
void Read(const JsonRead::Json& document, AdventureGameLevelConfig& level);

}  // namespace Velmora::scripts::GameLogic::RecordJson
