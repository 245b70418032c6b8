#pragma once

#include "app/models/payments/common_payment_model.h"
#include "app/models/payments/my_purchase_data_model.h"

#include <QString>
#include <QWidget>

#include <functional>

// Where a purchase card's buttons lead. standard() opens the app's own
// pages; tests put recorders in shared()'s place and restore it.
struct PurchaseOpeners {
    // An invoice's web address, in the in-app page.
    std::function<void(const QWidget* context, const QString& url)> webPage;
    // The certificate page, given the enciphered address.
    std::function<void(const QWidget* context, const QString& certificateUrl)> certificate;
    // The payment entry, with a validity extension.
    std::function<void(const QWidget* context, const CommonPaymentModel& model)> extension;
    // The instalment screen of a course that allows payment.
    std::function<void(const QWidget* context, const AllCourseData& course)> installments;

    [[nodiscard]] static PurchaseOpeners standard();
    [[nodiscard]] static PurchaseOpeners& shared();
};

// One purchase in the purchases list, top to bottom in a white rounded box:
// the first course's picture, the first course's and the first test
// series' titles, "View Invoice", " View Certificate", the validity
// extension, "Pay installment" and the subscription's "Cancel" or its end
// date, each only when the purchase has what it needs. The box fills the
// card inside its contents margins, which the page's rows give the list's
// gaps. A cancelled subscription reloads the list through the app-wide
// purchases controller.
class PurchasesCard final : public QWidget {
    Q_OBJECT

public:
    explicit PurchasesCard(MyPurchaseDataModel purchase, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PurchasesCard)

    // The title of a course record: course_name for the kind "course" (in any
    // case), exam_name otherwise.
    [[nodiscard]] static QString courseTitle(const AllCourseData& course);
    // The payment entry's request for extending `course`'s validity.
    [[nodiscard]] static CommonPaymentModel extensionModel(const AllCourseData& course);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addExtension(const AllCourseData& course);
    void addSubscription();
    void viewInvoice();
    void cancelSubscription();

    MyPurchaseDataModel m_purchase;
};
