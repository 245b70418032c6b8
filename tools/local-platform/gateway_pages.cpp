#include "tools/local-platform/gateway_pages.h"

#include "tools/local-platform/replies.h"

#include <nlohmann/json.hpp>

namespace platform_demo {
namespace {

// The gateway's sheet: its name, the order, and Pay, Fail and Close
// buttons; `settle(outcome, then)` posts the outcome of the order and goes on.
constexpr char kGatewaySheetScript[] = R"(
function demoGatewaySheet(name, orderId, amount, actions) {
  const sheet = document.createElement('div');
  sheet.style.cssText = 'position:fixed;inset:0;display:flex;align-items:center;justify-content:center;' +
    'background:rgba(0,0,0,0.45);font-family:sans-serif';
  const card = document.createElement('div');
  card.style.cssText = 'background:#fff;border-radius:8px;padding:24px;min-width:280px;text-align:center';
  const title = document.createElement('h2');
  title.textContent = name;
  const order = document.createElement('p');
  order.textContent = 'Order ' + orderId + (amount ? ' · ' + amount : '');
  const progress = document.createElement('p');
  card.append(title, order, progress);
  // One press counts, and says so while the gateway works on it.
  let pressed = false;
  const press = (label, action) => {
    if (pressed) return;
    pressed = true;
    card.querySelectorAll('button').forEach((button) => { button.disabled = true; });
    progress.textContent = label === 'Pay' ? 'Processing your payment…' : 'Please wait…';
    action();
  };
  for (const [label, action] of actions) {
    const button = document.createElement('button');
    button.textContent = label;
    button.id = 'demo-' + label.toLowerCase();
    button.style.cssText = 'margin:6px;padding:10px 20px;font-size:15px';
    button.onclick = () => press(label, action);
    card.append(button);
  }
  sheet.append(card);
  document.body.append(sheet);
  // Enter pays; the buttons' first letters press them too.
  card.querySelector('button').focus();
  document.addEventListener('keydown', (event) => {
    const action = actions.find(([label]) => label[0].toLowerCase() === event.key.toLowerCase());
    if (action) press(action[0], action[1]);
  });
  document.title = name;
}
// A real gateway returns to the app whether or not the institute's server
// has heard from it yet: the outcome is posted, and the sheet goes on once
// it is taken or after a moment without an answer.
function demoGatewaySettle(orderId, outcome, then) {
  let done = false;
  const goOn = () => { if (!done) { done = true; then(); } };
  fetch('/pages/gateway-result?order_id=' + encodeURIComponent(orderId) + '&outcome=' + outcome, {method: 'POST'})
    .then(goOn, goOn);
  setTimeout(goOn, 1500);
}
)";

constexpr char kRazorpayScript[] = R"(
window.Razorpay = function (options) {
  const handlers = {};
  this.on = function (event, handler) { handlers[event] = handler; };
  // The sheet asks for what the order comes to, as the real one charges
  // the order and not the options' amount.
  this.open = async function () {
    const id = options.order_id || options.subscription_id || '';
    let amount = '';
    try {
      const order = await (await fetch('/pages/gateway-order?order_id=' + encodeURIComponent(id))).json();
      amount = order.amount === undefined ? '' : order.currency + ' ' + order.amount.toFixed(2);
    } catch (error) {}
    demoGatewaySheet('Demo Razorpay', id, amount, [
      ['Pay', () => demoGatewaySettle(id, 'paid', () => options.handler({
        razorpay_payment_id: 'pay_demo', razorpay_order_id: id, razorpay_signature: 'demo'}))],
      ['Fail', () => demoGatewaySettle(id, 'failed', () => handlers['payment.failed'] &&
        handlers['payment.failed']({error: {description: 'Declined by the demo gateway'}}))],
      ['Close', () => options.modal && options.modal.ondismiss && options.modal.ondismiss()],
    ]);
  };
};
)";

constexpr char kCashfreeScript[] = R"(
window.Cashfree = function (config) {
  return {
    checkout: function (options) {
      location.href = '/pages/cashfree-pay?session=' + encodeURIComponent(options.paymentSessionId) +
        '&return=' + encodeURIComponent(options.returnUrl);
      return new Promise(function () {});
    },
  };
};
)";

ts::FakeReply gatewayScript(const QByteArray& script)
{
    ts::FakeReply reply = ts::FakeReply::text(script);
    reply.headers = {{"Content-Type", "application/javascript; charset=utf-8"}};
    return reply;
}

// A JSON value inside a script element: "</" would end it.
QByteArray scriptValue(const nlohmann::ordered_json& value)
{
    return QByteArray::fromStdString(value.dump()).replace("</", "<\\/");
}

} // namespace

void GatewayPages::addRoutes(RouteTable& routes)
{
    using Request = const ts::RecordedRequest&;
    routes.exact(QStringLiteral("/pages/razorpay-checkout.js"),
                 [](Request) { return gatewayScript(QByteArray(kGatewaySheetScript) + kRazorpayScript); });
    routes.exact(QStringLiteral("/pages/cashfree-checkout.js"), [](Request) { return gatewayScript(kCashfreeScript); });
    // Cashfree's hosted page for a payment session; every button ends on
    // the return address with the order id, and the app asks the order's
    // state.
    routes.exact(QStringLiteral("/pages/cashfree-pay"), [this](Request request) {
        const QString orderId = m_orders.cashfreeOrderOf(request.queryValue(u"session").value_or(QString()));
        if (orderId.isEmpty())
            return htmlPage(404, "<title>Unknown session</title>", "<body>No such payment session</body>");
        const QByteArray order = scriptValue(orderId.toStdString());
        const std::optional<double> amount = m_orders.amountOf(orderId);
        const QByteArray shownAmount =
            scriptValue(amount ? "INR " + QString::number(*amount, 'f', 2).toStdString() : std::string());
        const QByteArray back = scriptValue(request.queryValue(u"return").value_or(QString()).toStdString());
        return htmlPage(200, "<title>Demo Cashfree</title>",
                        "<body><script>" + QByteArray(kGatewaySheetScript) + "const orderId = " + order +
                            ";\nconst back = () => { location.href = " + back +
                            ".replace('{order_id}', encodeURIComponent(orderId)); };\n"
                            "demoGatewaySheet('Demo Cashfree', orderId, " +
                            shownAmount +
                            ", [\n"
                            "  ['Pay', () => demoGatewaySettle(orderId, 'paid', back)],\n"
                            "  ['Fail', () => demoGatewaySettle(orderId, 'failed', back)],\n"
                            "  ['Close', back],\n"
                            "]);\n</script></body>");
    });
    // What an order comes to, for the stand-in Razorpay sheet.
    routes.exact(QStringLiteral("/pages/gateway-order"), [this](Request request) {
        const std::optional<double> amount = m_orders.amountOf(request.queryValue(u"order_id").value_or(QString()));
        if (!amount)
            return jsonMessage(404, QStringLiteral("No priced order of that id"));
        return ts::FakeReply::json({{"currency", "INR"}, {"amount", *amount}});
    });
    routes.exact(QStringLiteral("/pages/gateway-result"), [this](Request request) {
        if (request.method != "POST")
            return jsonMessage(405, QStringLiteral("Method not allowed"));
        const QString outcome = request.queryValue(u"outcome").value_or(QString());
        if (outcome != u"paid" && outcome != u"failed")
            return jsonMessage(400, QStringLiteral("The outcome is paid or failed"));
        if (!m_orders.settle(request.queryValue(u"order_id").value_or(QString()), outcome == u"paid"))
            return jsonMessage(409, QStringLiteral("No pending order of that id"));
        return jsonMessage(200, QStringLiteral("Order settled"));
    });
}

} // namespace platform_demo
