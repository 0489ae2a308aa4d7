// What things are paid with. Tables hold these numbers.
#pragma once

namespace GameClient {

enum class CurrencyType { None, Coin, Diamond, Exp, Ads };

// The shop's table counts differently.
enum class ShopCurrencyType { Coin, Diamond, AD };

}  // namespace GameClient
