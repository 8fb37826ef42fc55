#pragma once
// The publisher's analytics provider: the one provider of the game. It knows eleven record types
// and turns each into the publisher SDK's analytics calls, mostly design events whose names carry
// the record's values in fixed texts ("OnNodeProgress:Scene2:Grill:Level3:Paid"); a record of any
// other type is ignored. "Scene" in those texts is the scene manager's current level index.
//
// Inside the editor nothing is sent. Without a registered scene manager Send throws the locator's
// "not registered" error (the analytics service logs it). Without a running SDK (tools and tests
// that boot content without one) the record is dropped. Numbers are written in plain decimal,
// whatever the process locale: no grouping, no leading zeros.
#include "Core/Analytics/AAnalyticsProvider.h"
#include "Core/Analytics/AnalyticsRecord.h"

class OstraAnalyticsProvider final : public Core::Analytics::AAnalyticsProvider {
public:
    using AAnalyticsProvider::Send;
    void Send(const Core::Analytics::AnalyticsRecord& record) override;
};
