/*
 * Shows the shop, sells products and turns the daily prize wheel. A purchase is planned by
 * ShopRules from the user's funds and collection, then recorded, paid for and handed out, in that
 * order. The wheel follows the same pattern: a rule computes the turn, the store accepts it, and
 * only then is the prize booked. Refusals carry the user's totals, read at the time of the
 * refusal.
 */
#include <limits>

#include "game/wire/RequestRecords.h"
#include "game/wire/ResponseRecords.h"
#include "server/handlers/Handlers.h"
#include "server/handlers/MetaCommon.h"
#include "server/rules/BoxRoll.h"
#include "server/rules/PrizeWheel.h"
#include "server/rules/ShopRules.h"
#include "server/storage/ItemStore.h"
#include "server/storage/PurchaseStore.h"
#include "server/storage/WheelStore.h"

namespace zuli::server {

namespace {

// Five turns a day as the client's wheel slot counts them, ten minutes apart.
const PrizeWheelSettings kWheel{5, 600};

TavorneWebApi::AD_Data_Response AdDataOf(const AdData& d) { return {d.at, d.view_count}; }

Reply ShopInfo(const RequestContext& ctx, Transaction& tx, const Json&) {
    TavorneWebApi::ShopInfo_Response answer;
    answer.result = "ok";
    for (const PurchaseRecord& p : PurchaseStore::List(tx, ctx.uid)) answer.buy_info.push_back({p.productId, p.at});
    const MetaCalendar cal = CalendarOf(ctx);
    // Computes the wheel's view from the stored state and the present time without taking a turn,
    // which suits this path's read transaction.
    answer.ad_data = AdDataOf(PrizeWheel(*ctx.tables, kWheel).Data(WheelStore::Load(tx, ctx.uid), ctx.now, cal.utcOffset));
    return Reply::Ok(answer);
}

Reply BuyItem(const RequestContext& ctx, Transaction& tx, const Json& body) {
    const auto r = wire::FromJson<TavorneWebApi::BuyItem_Request>(body);
    // The range is checked before the cast to 32 bits; otherwise 4294967297 would narrow to
    // product 1.
    if (r.product_id <= 0 || r.product_id > std::numeric_limits<int32_t>::max())
        return Reply::BadRequest("product_id: no such product");
    const auto productId = static_cast<int32_t>(r.product_id);
    const ShopRules shop(*ctx.tables);
    TavorneWebApi::BuyStore_Response answer;
    // Shared by the refusals below. It also puts the message into `result`, the field that holds
    // "ok" after a purchase.
    const auto refuse = [&](const Refusal& why) {
        FillTotals(tx, ctx.uid, answer);
        answer.result = why.message;
        return RefuseWith(answer, why);
    };
    // The plan is made from the state as read now; the insert and the bookings below check again
    // while writing.
    const auto plan = shop.Plan(productId, FundsOf(tx, ctx.uid), PurchaseStore::HasOneTime(tx, ctx.uid, productId),
                                LoadCollection(tx, ctx.uid));
    if (!plan.Ok()) return refuse(plan.Error());
    const PurchasePlan& p = plan.Value();
    if (p.payment == PaymentKind::Purchase && !PurchaseStandIn{}.Approve(productId))
        return refuse(Refuse(RuleError::NotForSale, "the store did not approve the purchase"));
    // The one-time key is taken first: of two racing calls only one gets past it.
    if (!PurchaseStore::Insert(tx, ctx.uid, productId, p.oneTime, ctx.now))
        return refuse(Refuse(RuleError::SoldOut, "the product was already bought"));
    const std::string reason = "shop:" + std::to_string(productId);
    // The cost is booked before the gain, so the goods cannot help pay for themselves: with 100
    // coins, a price of 120 and a gain of 50, the purchase is refused although the sum would come
    // out at 30.
    if (!ApplyDelta(tx, ctx, p.cost, reason)) return refuse(Refuse(RuleError::NotEnoughCurrency, "not enough to pay"));
    // The purchase row and the payment are already in the transaction here, so this failure must
    // not be committed.
    if (!ApplyDelta(tx, ctx, p.gained, reason)) return Reply::BadRequest("the goods would exceed the largest balance");
    for (int32_t costume : p.costumes) ItemStore::AddItem(tx, ctx.uid, costume, 1);
    FillTotals(tx, ctx.uid, answer);
    answer.result = "ok";
    // This list only tells the client what it received; the grants themselves were made from
    // p.gained and p.costumes.
    for (const Grant& g : p.rewards) answer.reward.push_back({g.type, g.reward_id, g.count});
    return Reply::Ok(answer);
}

// The wheel's prize is decided and booked here; the client only turns the wheel to it.
Reply AdView(const RequestContext& ctx, Transaction& tx, const Json&) {
    const PrizeWheel wheel(*ctx.tables, kWheel);
    const MetaCalendar cal = CalendarOf(ctx);
    const PrizeWheelState before = WheelStore::Load(tx, ctx.uid);
    // Turn only computes a result, seeded from the user and request ids. It has no access to the
    // transaction, so nothing is kept until Store below.
    const auto turn = wheel.Turn(before, ctx.now, cal.utcOffset, BoxSeed(ctx.uid, ctx.requestId));
    TavorneWebApi::DailyReward_Response answer;
    const auto refuse = [&](const Refusal& why) {
        FillTotals(tx, ctx.uid, answer);
        // A refused turn shows the wheel as it was loaded, even if t.after had already been
        // computed.
        answer.ad_data = AdDataOf(wheel.Data(before, ctx.now, cal.utcOffset));
        return RefuseWith(answer, why);
    };
    if (!turn.Ok()) return refuse(turn.Error());
    const WheelTurn& t = turn.Value();
    // Store gets the state the turn was computed from along with the new one, so that a turn based
    // on an outdated state is refused. It comes before the payout, and a refused turn therefore
    // pays nothing.
    if (!WheelStore::Store(tx, ctx.uid, before, t.after))
        return refuse(Refuse(RuleError::Cooldown, "the wheel was just turned"));
    if (!ApplyDelta(tx, ctx, t.delta, "prize_wheel")) return Reply::BadRequest("the prize would exceed the largest balance");
    FillTotals(tx, ctx.uid, answer);
    // The view is taken from the state after the turn, so the client sees this turn counted.
    answer.ad_data = AdDataOf(wheel.Data(t.after, ctx.now, cal.utcOffset));
    answer.result_id = t.resultId;
    return Reply::Ok(answer);
}

}  // namespace

void RegisterShopHandlers(HandlerRegistry& registry) {
    registry.Add({"zuli/shop/info", Auth::Session, TxKind::Read, ShopInfo});
    registry.Add({"zuli/shop/buy/item", Auth::Session, TxKind::Write, BuyItem});
    registry.Add({"zuli/shop/adview", Auth::Session, TxKind::Write, AdView});
}

}  // namespace zuli::server
