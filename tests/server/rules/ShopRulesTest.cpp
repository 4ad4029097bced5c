/*
 * Tests of what the shop plans for a purchase. A plan is worked out from the product, the wallet,
 * whether it was bought before and the collection; it either states cost, gains, costumes and
 * payment kind, or carries an error code. The wallet and the collection are only read, so these
 * tests compare plans and never a changed balance.
 */
#include <gtest/gtest.h>

#include "server/rules/ShopRules.h"
#include "tests/server/rules/ContentTables.h"

namespace zuli::server {
namespace {

using ShopRulesTest = test::ContentTablesTest;

TEST_F(ShopRulesTest, ProductsAtTheShopTablesPrices) {
    const ShopRules shop(*tables_);
    const CollectionState none;
    struct Case {
        int32_t product;
        Funds wallet;
        CurrencyDelta cost, gained;
        std::vector<int32_t> costumes;
        PaymentKind payment;
        bool oneTime;
    };
    // Amounts are coins, free diamonds, paid diamonds. With 100 free and 100 paid, a price of 150
    // takes all 100 free and then 50 paid; with 200 free the paid ones stay untouched.
    const Case cases[] = {
        // Costume 2 for 300 coins.
        {1000, {1000, 0, 0}, {-300, 0, 0}, {}, {2}, PaymentKind::Coin, true},
        // Costume 8 for 150 diamonds: the free ones first.
        {1006, {0, 100, 100}, {0, -100, -50}, {}, {8}, PaymentKind::Diamond, true},
        {1006, {0, 200, 100}, {0, -150, 0}, {}, {8}, PaymentKind::Diamond, true},
        // 1,000 coins for 10 diamonds, as often as wanted.
        {2001, {0, 0, 10}, {0, 0, -10}, {1000, 0, 0}, {}, PaymentKind::Diamond, false},
        // A real-money package: 500 paid and 50 free diamonds through the purchase stand-in.
        {3002, {0, 0, 0}, {}, {0, 50, 500}, {}, PaymentKind::Purchase, false},
    };
    for (const auto& c : cases) {
        const auto plan = shop.Plan(c.product, c.wallet, false, none);
        ASSERT_TRUE(plan.Ok()) << c.product << ": " << plan.Error().message;
        EXPECT_EQ(plan.Value().cost, c.cost) << c.product;
        EXPECT_EQ(plan.Value().gained, c.gained) << c.product;
        EXPECT_EQ(plan.Value().costumes, c.costumes) << c.product;
        EXPECT_EQ(plan.Value().payment, c.payment) << c.product;
        EXPECT_EQ(plan.Value().oneTime, c.oneTime) << c.product;
    }
    // The third argument says the product was bought before. For a package that is no obstacle,
    // while the same flag makes costume product 1000 sold out in the next test.
    const auto package = shop.Plan(3002, {}, true, none);
    ASSERT_TRUE(package.Ok()) << "packages can be bought again";
    // The rewards list the same gain as the 3002 case above, one grant for each kind: 500 paid
    // diamonds, then 50 free ones.
    EXPECT_EQ(package.Value().rewards, (std::vector<Grant>{{2, 0, 500}, {5, 0, 50}}));
}

TEST_F(ShopRulesTest, RefusalsChangeNothing) {
    const ShopRules shop(*tables_);
    CollectionState owns2;
    // Costume 2 is the one product 1000 sells, so owning it must refuse the sale even though the
    // product itself was never bought.
    owns2.items = {{2, 1}};
    struct Case {
        int32_t product;
        Funds wallet;
        bool bought;
        // A pointer, so the rows can share none and owns2; both must be declared before the table
        // and outlive it.
        const CollectionState* collection;
        RuleError error;
    };
    const CollectionState none;
    // The short wallets sit right at the edge: 299 coins against 300, and 100 + 49 = 149 diamonds
    // against 150. Product 999 comes with ample funds, so its refusal can only be about the
    // product number.
    const Case cases[] = {
        {1000, {299, 0, 0}, false, &none, RuleError::NotEnoughCurrency},
        {1006, {100000, 100, 49}, false, &none, RuleError::NotEnoughCurrency},  // coins are no diamonds
        {1000, {1000, 0, 0}, true, &none, RuleError::SoldOut},
        {1000, {1000, 0, 0}, false, &owns2, RuleError::SoldOut},
        {2004, {0, 299, 0}, false, &none, RuleError::NotEnoughCurrency},
        {999, {1000, 1000, 1000}, false, &none, RuleError::BadInput},
    };
    for (const auto& c : cases) {
        const auto plan = shop.Plan(c.product, c.wallet, c.bought, *c.collection);
        ASSERT_FALSE(plan.Ok()) << c.product;
        EXPECT_EQ(plan.Error().code, c.error) << c.product << ": " << plan.Error().message;
    }
    EXPECT_TRUE(PurchaseStandIn{}.Approve(3001));
}

}  // namespace
}  // namespace zuli::server
