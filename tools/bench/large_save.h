// The possessions of a player who has never sold anything.
#pragma once

#include "client/client.h"
#include "client/equipment/equip_module.h"
#include "client/heroes/game_module.h"

namespace Bench {

inline void GrowLargeSave() {
  constexpr int kHeroes = 2000;
  constexpr int kPieces = 10000;
  // One index picks both the hero and the piece, so this must not exceed either count above.
  constexpr int kWornPieces = 1000;

  GameClient::Client& client = *GameClient::Client::Ins();
  while (client.Game->HeroInfos.size() < kHeroes) client.Game->AddHero(3001, false);
  const GameClient::EquipList pieces = client.Equip->DropEquips(100, kPieces, kPieces);
  client.Equip->SaveEquips(pieces);
  // One piece goes to each of the first 1000 heroes, so the later ones get none here.
  for (int i = 0; i < kWornPieces; ++i) client.Game->HeroInfos[i]->Equip(pieces[i]);
}

}  // namespace Bench
