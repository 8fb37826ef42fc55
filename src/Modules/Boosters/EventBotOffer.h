#pragma once
// Analytics record of a booster offer for a cleaner robot paid by its rewarded advert. No fields.

namespace Modules::Boosters {

class EventBotOffer {};

}  // namespace Modules::Boosters
