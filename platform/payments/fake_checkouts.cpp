/*
 * Installs factories whose components record their openings in the FakeCheckouts that made them. A
 * component registers itself there when constructed and takes itself off when destroyed, so the
 * report methods reach the newest one or do nothing. Components hold a reference to that object,
 * so it must outlive them.
 */
#include "platform/payments/fake_checkouts.h"

#include "toolkit/json/json.h"

#include <stdexcept>

namespace payments {

class FakeCheckouts::Razorpay final : public RazorpayCheckout {
public:
    explicit Razorpay(FakeCheckouts& log) : m_log(log) { m_log.m_razorpay = this; }
    ~Razorpay() override
    {
        // A successor may be made before this one is destroyed; the pointer then already names the
        // successor and must stay.
        if (m_log.m_razorpay == this)
            m_log.m_razorpay = nullptr;
    }

    using RazorpayCheckout::report;

protected:
    void show(const tk::Json& options, QWidget*) override
    {
        // Thrown before anything is recorded, so the list holds only openings that went through.
        if (m_log.refuseToOpen)
            throw std::runtime_error("the checkout refused to open");
        m_log.razorpayOptions.append(tk::dumpJson(options));
    }

private:
    FakeCheckouts& m_log;
};

class FakeCheckouts::Cashfree final : public CashfreeCheckout {
public:
    explicit Cashfree(FakeCheckouts& log) : m_log(log) { m_log.m_cashfree = this; }
    ~Cashfree() override
    {
        if (m_log.m_cashfree == this)
            m_log.m_cashfree = nullptr;
    }

    using CashfreeCheckout::reportFailure;
    using CashfreeCheckout::reportSuccess;

protected:
    void start(const Session& session, const Theme& theme, QWidget*) override
    {
        if (m_log.refuseToOpen)
            throw std::runtime_error("the checkout refused to start");
        m_log.cashfreeSessions.append(session);
        m_log.cashfreeThemes.append(theme);
    }

private:
    FakeCheckouts& m_log;
};

FakeCheckouts::FakeCheckouts()
{
    // Both factories capture `this`, which is why the destructor has to uninstall them.
    installCheckoutComponents({.makeRazorpay = [this] { return std::make_unique<Razorpay>(*this); },
                               .makeCashfree = [this] { return std::make_unique<Cashfree>(*this); }});
}

FakeCheckouts::~FakeCheckouts()
{
    // Clears whatever set is installed at that moment; one installed earlier is not brought back.
    installCheckoutComponents({});
}

void FakeCheckouts::reportRazorpay(RazorpayCheckout::Result result)
{
    // The base class still filters: a result given before an opening, or a second one after it,
    // reaches no handler.
    if (m_razorpay)
        m_razorpay->report(result, QStringLiteral("reported by the test"));
}

void FakeCheckouts::reportCashfreeSuccess(const QString& orderId)
{
    if (m_cashfree)
        m_cashfree->reportSuccess(orderId);
}

void FakeCheckouts::reportCashfreeFailure()
{
    if (m_cashfree)
        m_cashfree->reportFailure({.status = QStringLiteral("FAILED"),
                                   .message = QStringLiteral("reported by the test"),
                                   .code = QStringLiteral("test")});
}

} // namespace payments
