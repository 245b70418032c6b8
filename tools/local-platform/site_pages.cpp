#include "tools/local-platform/site_pages.h"

#include "tools/local-platform/replies.h"

namespace platform_demo {

namespace {

struct SitePage {
    const char* name;
    const char* title;
    // The page's body, HTML.
    const char* body;
};

constexpr SitePage kSitePages[] = {
    {"test-instructions", "Instructions",
     "<h3>General Instructions</h3><ol>"
     "<li>The test has two sections, each with its own time.</li>"
     "<li>Each right answer earns 2 marks; a wrong one costs 0.5.</li>"
     "<li>Mark a question for review to come back to it.</li></ol>"},
    {"omr-instructions", "OMR Test Instructions",
     "<h3>Before you begin</h3><ol>"
     "<li>The question paper is shown above the answer sheet; mark one bubble per question.</li>"
     "<li>Each right answer earns 4 marks and a wrong one costs 1; an unmarked question costs nothing.</li>"
     "<li>A marked answer can be changed by marking another bubble, not cleared.</li>"
     "<li>The test is handed in by itself when the time runs out.</li></ol>"},
    {"privacy", "Privacy Policy",
     "<h2>Privacy Policy</h2>"
     "<p>Lindmar Classes keeps the name, phone number and e-mail address you sign up with, the courses you buy "
     "and what you watch and attempt in them, to run your account and show your progress.</p>"
     "<p>We never sell your data. Payments are handled by our payment partners, who do not share your card "
     "details with us.</p>"
     "<p>Write to privacy@lindmar.example.com to see or delete what we hold about you.</p>"},
    {"terms", "Terms & Conditions",
     "<h2>Terms &amp; Conditions</h2>"
     "<p>A course bought on Lindmar Classes is for the account that bought it and may be watched on one device "
     "at a time.</p>"
     "<p>Recorded classes, notes and tests may not be copied, recorded or shared.</p>"
     "<p>Fees are refunded only as the course's refund policy states.</p>"},
    // A purchase's invoice, which the purchases list opens enciphered, and
    // the signed one the invoice request gives.
    {"invoice", "Invoice",
     "<h2>Tax Invoice</h2><p>Lindmar Classes &middot; Invoice INV-7001</p>"
     "<table cellpadding=\"6\"><tr><td>JEE Main Complete Batch</td><td>&#8377; 2541.0</td></tr>"
     "<tr><td>GST 18%</td><td>&#8377; 458.0</td></tr><tr><th>Total</th><th>&#8377; 2999.0</th></tr></table>"},
    {"signed-invoice", "Signed Invoice",
     "<h2>Tax Invoice (digitally signed)</h2><p>Lindmar Classes &middot; Invoice INV-7002</p>"
     "<p>JEE Main 2027 &mdash; Complete Mathematics, instalment 1 of 3: &#8377; 1999.0</p>"},
    // The AI summary of the maths course's chapter notes, under the
    // configuration's PDF_SUMMARY_BASE_URL.
    {"pdf-summary-quadratic-equations", "AI Summary",
     "<h2>AI Summary: Quadratic Equations</h2>"
     "<ul><li>A quadratic equation has the form ax&sup2; + bx + c = 0 with a &ne; 0.</li>"
     "<li>Its roots are x = (&minus;b &plusmn; &radic;(b&sup2; &minus; 4ac)) / 2a.</li>"
     "<li>The discriminant b&sup2; &minus; 4ac tells two, one or no real roots.</li></ul>"},
};

} // namespace

QStringList sitePageNames()
{
    QStringList names;
    for (const SitePage& page : kSitePages)
        names.append(QString::fromLatin1(page.name));
    return names;
}

std::optional<ts::FakeReply> sitePage(const QString& name)
{
    for (const SitePage& page : kSitePages) {
        if (name != QLatin1String(page.name))
            continue;
        return htmlPage(
            200, QByteArray("<meta name=\"viewport\" content=\"width=device-width\"><title>") + page.title + "</title>",
            QByteArray("<body style=\"font-family: sans-serif; margin: 16px\">") + page.body + "</body>");
    }
    return std::nullopt;
}

} // namespace platform_demo
