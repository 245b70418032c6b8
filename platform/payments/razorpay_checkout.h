#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

#include <functional>

class QWidget;

namespace payments {

// Razorpay's checkout component. Each opening reports exactly one of its
// three results: the first the component gives, later ones are dropped. The
// app reads no contents of a result: the payment id and signature a success
// carries never leave the component.
class RazorpayCheckout {
public:
    enum class Result { success, error, externalWallet };
    // `detail` is for the debug log only.
    using Handler = std::function<void(Result result, const QString& detail)>;

    RazorpayCheckout() = default;
    virtual ~RazorpayCheckout();
    RazorpayCheckout(const RazorpayCheckout&) = delete;
    RazorpayCheckout& operator=(const RazorpayCheckout&) = delete;

    // Where the results go from now on.
    void setHandler(Handler handler);
    // Drops the handler: nothing is reported any more.
    void clear();

    // Opens the checkout with `options` (a JSON object) in `host`, which
    // holds its view. Throws std::runtime_error when it cannot be opened.
    void open(const tk::Json& options, QWidget* host);
    // The user left the open checkout (back, Escape): its error result.
    void dismiss();

protected:
    virtual void show(const tk::Json& options, QWidget* host) = 0;
    // A result of the component; only an opening's first gets through.
    void report(Result result, const QString& detail = {});

private:
    Handler m_handler;
    bool m_awaitingResult = false;
};

} // namespace payments
