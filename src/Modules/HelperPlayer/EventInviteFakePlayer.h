#pragma once
// Analytics record of a helper-player invitation: the invitation counter's level after it was
// raised, and whether an advert paid for it.
#include <cstdint>

namespace Modules::HelperPlayer {

class EventInviteFakePlayer {
public:
    EventInviteFakePlayer(int32_t inviteCount, bool rewarded) : _inviteCount(inviteCount), _rewarded(rewarded) {}

    int32_t InviteCount() const { return _inviteCount; }
    bool Rewarded() const { return _rewarded; }

private:
    int32_t _inviteCount;
    bool _rewarded;
};

}  // namespace Modules::HelperPlayer
