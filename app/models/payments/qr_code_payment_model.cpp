#include "app/models/payments/qr_code_payment_model.h"

#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

QRCodePaymentModel QRCodePaymentModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    std::optional<double> amount;
    if (json.is_object() && json.contains("amount") && json.at("amount").is_number())
        amount = json.at("amount").get<double>();
    return {.qrCode = read.text("qr_code"), .id = read.text("id"), .amount = amount};
}
