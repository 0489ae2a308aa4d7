/*
 * Walks the table of trial levels in order and checks its numbering, its chapters and the pictures
 * it refers to.
 */
#include "engine/render/sprite.h"
#include "modes/pve/pve_module.h"
#include "support/client_test.h"

namespace GameClient {
namespace {

using TrialsContent = ClientTest;

TEST_F(TrialsContent, TheLevelsFormOneChainAndEachHasItsPictures) {
  const PVEModule& trials = *Client::Ins()->PVE;
  EXPECT_GE(trials.MaxChapters, 6);
  int id = PVEMapData::kFirstLevelID;
  for (const RowPtr<PVEMapData>& level : trials.PVEMapDatas) {
    SCOPED_TRACE(level->LevelID);
    EXPECT_EQ(level->LevelID, id++);
    // The flag adds 1 after a chapter's last level, so chapter 2 leads to 3; the minimum keeps the
    // very last level in the final chapter.
    EXPECT_EQ(level->NextLevel()->Chapters, std::min(trials.MaxChapters, level->Chapters + level->IsLastLevel()));
    for (const std::string& picture :
         {fmt::format("PVE/PVEBG{}", level->MapID), fmt::format("PVE/PVETitle{}", level->MapID),
          fmt::format("Character/{}_0", level->BossID)}) {
      EXPECT_TRUE(Resources::Load<Sprite>(picture)) << picture;
    }
  }
}

}  // namespace
}  // namespace GameClient
