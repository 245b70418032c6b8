#pragma once

#include "toolkit/json/json.h"

// An add-on course offered before payment: a course of the catalogue with
// all its members kept as the server sent them. The purchase flow reads the
// id, title, image, prices and `upsellId`, which is what order requests send
// for a chosen item (not `id`).
struct UpsellItem final {
    tk::Json id;
    tk::Json itemType;
    tk::Json title;
    tk::Json image;
    tk::Json price;
    tk::Json discountPrice;
    tk::Json description;
    tk::Json type;
    tk::Json parentId;
    tk::Json examId;
    tk::Json allotmentId;
    tk::Json bookId;
    tk::Json bookCompulsory;
    tk::Json vodCourses;
    tk::Json testSeriesId;
    tk::Json mrp;
    tk::Json enableInternationalPricing;
    tk::Json internationalPricingPercent;
    tk::Json priceWithoutGst;
    tk::Json enablePricingPlan;
    tk::Json priceKicker;
    tk::Json pricingPlanId;
    tk::Json enableSubscriptionPlan;
    tk::Json subscriptionPlanId;
    tk::Json isDoubtsAttached;
    tk::Json extendedValidity;
    tk::Json extendedValidityPrice;
    tk::Json appCategory;
    tk::Json demoVideo;
    tk::Json demoPdf;
    tk::Json validity;
    tk::Json validityType;
    tk::Json expiryMode;
    tk::Json appFeatured;
    tk::Json webFeatured;
    tk::Json isAadharMandatory;
    tk::Json teacherId;
    tk::Json subscriptionFlag;
    tk::Json noofinstallment;
    tk::Json emiPrice;
    tk::Json perinstallmentValidity;
    tk::Json perinstallmentValidityType;
    tk::Json featuredDiscounts;
    tk::Json maxPerVideoViews;
    tk::Json maxVideoWatchTime;
    tk::Json sortingparam;
    tk::Json startDate;
    tk::Json endDate;
    tk::Json createdAt;
    tk::Json lastModifiedAt;
    tk::Json enable;
    tk::Json deleted;
    tk::Json routeAccount;
    tk::Json gifDisplay;
    tk::Json showCertificate;
    tk::Json certificateId;
    tk::Json certificateIssueDays;
    tk::Json certificateCompletionPercentage;
    tk::Json cgst;
    tk::Json sgst;
    tk::Json igst;
    tk::Json isGroupchatEnabled;
    tk::Json enableTabsControl;
    tk::Json disableDiscountCode;
    tk::Json showLiveUpcomingTab;
    tk::Json showContentTab;
    tk::Json showTestTab;
    tk::Json showMyDoubtsTab;
    tk::Json showAllDoubtsTab;
    tk::Json showTelegramTab;
    tk::Json showQuizTab;
    tk::Json showWebTab;
    tk::Json showDemoTab;
    tk::Json showFeedTab;
    tk::Json viewInWeb;
    tk::Json allowPayment;
    tk::Json enableBrokerPurchase;
    tk::Json testPassCompulsory;
    tk::Json likesCount;
    tk::Json enableDownload;
    tk::Json isTgconnectEnabled;
    tk::Json enableRichSnippets;
    tk::Json tgChannelName;
    tk::Json tgChannelId;
    tk::Json tgRegistrationToken;
    tk::Json metaTitle;
    tk::Json language;
    tk::Json metaDescription;
    tk::Json jsonldSchema;
    tk::Json disableInvoice;
    tk::Json enableUpsell;
    tk::Json upgradeCourses;
    tk::Json isSebiFlowEnabled;
    tk::Json customBadge;
    tk::Json zelPrice;
    tk::Json upsellId;

    // Throws tk::FormatError unless `json` is an object; absent keys read as
    // null.
    [[nodiscard]] static UpsellItem fromJson(const tk::Json& json);
    // All 96 keys in the order of the fields above, nulls included.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const UpsellItem&, const UpsellItem&) = default;
};
