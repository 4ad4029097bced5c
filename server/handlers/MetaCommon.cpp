/*
 * Connects the meta game's rules with the stores: it books a rule's currency change in the wallet,
 * and reads balances and collections into the plain values that rules judge. Everything runs in
 * the caller's transaction.
 */
#include "server/handlers/MetaCommon.h"

#include "server/storage/ItemStore.h"
#include "server/storage/TreasureStore.h"

namespace zuli::server {

bool ApplyDelta(Transaction& tx, const RequestContext& ctx, const CurrencyDelta& delta, const std::string& reason) {
    const std::pair<Currency, int64_t> parts[] = {
        {Currency::Coin, delta.coin}, {Currency::FreeDiamond, delta.fcash}, {Currency::PaidDiamond, delta.pcash}};
    for (const auto& [kind, amount] : parts) {
        // Zero parts are skipped, so a coin-only reward books coins alone. When a later part
        // fails, the earlier ones are already applied in the transaction, which is why the caller
        // must not commit.
        if (amount != 0 && !Wallet::Apply(tx, ctx.uid, kind, amount, reason, ctx.requestId, ctx.now)) return false;
    }
    return true;
}

Funds FundsOf(Transaction& tx, const std::string& uid) {
    const Balances b = Wallet::Read(tx, uid);
    return {b.coin, b.fcash, b.pcash};
}

CollectionState LoadCollection(Transaction& tx, const std::string& uid) {
    CollectionState state;
    for (const auto& [id, count] : ItemStore::Items(tx, uid)) state.items[id] = Clamp32(count);
    for (const auto& [id, count] : ItemStore::Friends(tx, uid)) state.friends[id] = Clamp32(count);
    for (int32_t id : TreasureStore::Completed(tx, uid)) state.treasures.insert(id);
    return state;
}

}  // namespace zuli::server
