// The transaction facade forwards to the device-operation layer.

#include <modelfixture.h>

#include <tarvik/modeltransaction.h>

#include <control/controlproxyinterface.h>
#include <control/testing/script.h>

#include <gtest/gtest.h>

namespace {

using Model::testing::ModelFixture;

// Drives ModelTransaction through its static functions and checks its state against
// ControlProxyInterface. A transaction has to be opened before it can be executed or cancelled,
// and after a successful execution or a cancel none is open.
class Transaction : public ModelFixture
{
};

TEST_F(Transaction, forwardsOpenExecuteAndCancel)
{
    using Tarvik::ModelTransaction;
    EXPECT_FALSE(ModelTransaction::isOpenTransaction());
    ModelTransaction::openTransaction();
    EXPECT_TRUE(ControlProxyInterface::instance()->isOpenTransaction());
    EXPECT_TRUE(ModelTransaction::isOpenTransaction());
    QString err;
    EXPECT_TRUE(ModelTransaction::execTransaction(err));
    EXPECT_FALSE(ModelTransaction::isOpenTransaction());

    // Only TransactionExec is refused, so opening still works and the failure comes from the
    // execution; the refusal text must arrive in err.
    control::testing::Script script;
    script.when(control::testing::Match().api(control::Api::TransactionExec)).refuse(QStringLiteral("no"));
    ModelTransaction::openTransaction();
    EXPECT_FALSE(ModelTransaction::execTransaction(err));
    EXPECT_EQ(err, QStringLiteral("no"));
    ModelTransaction::openTransaction();
    ModelTransaction::cancelTransaction();
    EXPECT_FALSE(ModelTransaction::isOpenTransaction());

    ModelTransaction a;
    // Assignment has to return its left operand, as chained assignments expect.
    ModelTransaction b;
    EXPECT_EQ(&(a = b), &a);
}

} // namespace
