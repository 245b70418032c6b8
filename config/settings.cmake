# The build settings of the Lindmar build, with their committed defaults.
# Values marked "placeholder" are fake: a real build supplies them from
# config/local.cmake or the environment (see cmake/BuildSettings.cmake).
# SECRET values must never reach a log, a report or the screen.

# API roots. Both end in "/". The alias is the app's own root, kept while the
# current root points elsewhere; it starts equal to the API root.
lindmar_setting(API_ROOT "https://api.lindmar.invalid/")                  # placeholder
lindmar_setting(API_ROOT_ALIAS "${LINDMAR_API_ROOT_VALUE}")
lindmar_setting(TEST_PASS_API_ROOT "https://testpass.lindmar.invalid/")   # placeholder
lindmar_setting(WEBSITE_DOMAIN_URL "https://tests.lindmar.invalid/")      # placeholder
lindmar_setting(TERMS_AND_CONDITIONS_LINK "https://lindmar.invalid/terms") # placeholder

# Static client keys the server checks on every request (7 and 4 ASCII characters).
lindmar_setting(AUTH_KEY "FAKEKEY" SECRET)                                       # placeholder
lindmar_setting(CLIENT_SERVICE "FAKE" SECRET)                                    # placeholder

# AES-128-CBC field cipher shared with the server: a 16-character key and a
# 16-byte IV given as its 24-character base64 text.
lindmar_setting(CIPHER_KEY "FAKE-CIPHER-KEY!" SECRET)                            # placeholder
lindmar_setting(CIPHER_IV_BASE64 "RkFLRS1DSVBIRVItSVYhIQ==" SECRET)              # placeholder

# Review account and testers. The review address is one of the tester addresses.
lindmar_setting(REVIEW_EMAIL "review@lindmar.invalid")                    # placeholder
lindmar_setting(REVIEW_PASSWORD "918#207" SECRET)
lindmar_setting_list(TESTER_EMAILS
  "review@lindmar.invalid" "tester.one@lindmar.invalid"
  "tester.two@lindmar.invalid" "tester.three@lindmar.invalid")            # placeholders
lindmar_setting_list(TESTER_PHONE_NUMBERS "5274016389" "5301827460")
lindmar_setting(DEVELOPER_EMAIL "developer@lindmar.invalid")              # placeholder

# Payment gateway key id used when the remote configuration gives none.
lindmar_setting(RAZORPAY_KEY_ID "rzp_live_FAKEFAKEFAKE00")                # placeholder

# Media: the Referer of every player that has no configured one.
lindmar_setting(DEFAULT_MEDIA_REFERER "https://player.lindmar.invalid/")  # placeholder

# Instant-doubt service credentials.
lindmar_setting(DOUBT_SERVICE_TOKEN "fake.doubt-service.token" SECRET)           # placeholder
lindmar_setting(DOUBT_SERVICE_PACKAGE_NAME "invalid.lindmar.classes")     # placeholder

# Store listing: the prefix is followed by the store id.
lindmar_setting(APP_STORE_LINK_PREFIX "https://apps.apple.com/app/id")
lindmar_setting(APP_STORE_ID "0000000000")                                # placeholder

# The outside apps a link may open besides the browser, the mail program and
# the dialler, by URL scheme: WhatsApp, and the meeting app that live classes
# hand their meetings to.
lindmar_setting(WHATSAPP_URL_SCHEME "whatsapp")
lindmar_setting(MEETING_URL_SCHEME "zoommtg")

# Meetings of live classes: the host of the meeting app's join link (after
# MEETING_URL_SCHEME), the meeting app's store page, opened when the app is
# not there, and the hosted meeting page that joins a meeting inside the app.
lindmar_setting(MEETING_JOIN_HOST "zoom.us")
lindmar_setting(MEETING_APP_STORE_PAGE "https://play.google.com/store/apps/details?id=us.zoom.videomeetings")
lindmar_setting(MEETING_WEB_PAGE_URL "https://meet.lindmar.invalid/zoom")  # placeholder

# The webinar service's host, whose player page a webinar joins.
lindmar_setting(WEBINAR_HOST "webinar.lindmar.invalid")                   # placeholder

# What a live class's link contains when it is a Zoom meeting, a Google Meet
# meeting or a Vimeo page: the live-class flow and the recorded flow tell
# those links apart by these texts.
lindmar_setting(ZOOM_MEETING_DOMAIN "zoom.us")
lindmar_setting(GOOGLE_MEET_DOMAIN "meet.google.com")
lindmar_setting(VIMEO_DOMAIN "vimeo.com")

# The address WhatsApp chat links begin with; notification texts show such a
# link as the number after it.
lindmar_setting(WHATSAPP_CHAT_LINK_PREFIX "https://wa.me/")

# The platform's hosted PDF viewer site.
lindmar_setting(PDF_VIEWER_SITE "https://pdf.lindmar.invalid")            # placeholder

# The platform's hidden challenge page, whose token the video details carry.
lindmar_setting(CHALLENGE_PAGE_URL "https://lindmar.invalid/recaptcha")  # placeholder

# The KaTeX files of the test questions' maths page: Qt resources of the web
# library, compiled in from Debian's libjs-katex, so nothing is fetched.
lindmar_setting(KATEX_STYLESHEET ":/katex/katex.min.css")
lindmar_setting(KATEX_SCRIPT ":/katex/katex.min.js")
lindmar_setting(KATEX_AUTO_RENDER ":/katex/contrib/auto-render.js")

# Network time server.
lindmar_setting(NTP_SERVER "pool.ntp.org")

# The institute's Firebase project.
lindmar_setting(FIREBASE_API_KEY "FAKE-FIREBASE-API-KEY-0000000000000000" SECRET) # placeholder
lindmar_setting(FIREBASE_APP_ID "1:000000000000:ios:0000000000000000")     # placeholder
lindmar_setting(FIREBASE_MESSAGING_SENDER_ID "000000000000")               # placeholder
lindmar_setting(FIREBASE_PROJECT_ID "lindmar-invalid")                     # placeholder
lindmar_setting(FIREBASE_DATABASE_URL "https://lindmar-invalid.firebaseio.invalid/") # placeholder
lindmar_setting(FIREBASE_STORAGE_BUCKET "lindmar-invalid.appspot.invalid") # placeholder
lindmar_setting(FIREBASE_BUNDLE_ID "invalid.lindmar.classes")              # placeholder
# Where the Firebase sign-in (custom token) and token refresh endpoints live.
# Both end in "/"; https only, plain http to a loopback address aside.
lindmar_setting(FIREBASE_IDENTITY_TOOLKIT_ROOT "https://identitytoolkit.googleapis.com/")
lindmar_setting(FIREBASE_SECURE_TOKEN_ROOT "https://securetoken.googleapis.com/")

# What the app's package says about itself: its name, its package id (the
# bundle id), its marketing version and its build number.
lindmar_setting(APP_NAME "Lindmar Classes")
lindmar_setting(PACKAGE_NAME "${LINDMAR_FIREBASE_BUNDLE_ID_VALUE}")
lindmar_setting(APP_VERSION "1.0.0")
lindmar_setting(APP_BUILD_NUMBER "1")

# The review account's phone number (one of the tester numbers): it gets the
# built-in bonus episodes.
lindmar_setting(REVIEW_PHONE_NUMBER "5274016389")                         # placeholder
# The membership flavor's outside subscription site, which links a YouTube
# membership to the app account. Ends in "/".
lindmar_setting(YT_SUBSCRIPTION_SITE "https://members.lindmar.invalid/")  # placeholder

# The video platform's IFrame API, which its embedded player page loads, and
# the origin that page is shown under.
lindmar_setting(EMBEDDED_PLAYER_API_URL "https://www.youtube.com/iframe_api")
lindmar_setting(EMBEDDED_PLAYER_ORIGIN "https://player.lindmar.invalid/")  # placeholder

# The outside embed player's page that plays a live class's timeshift stream,
# given as its "url" query parameter. https only.
lindmar_setting(LIVE_EMBED_PLAYER_URL "https://embed.lindmar.invalid/embed")  # placeholder

# The payment gateways' web checkout scripts, which the checkout page loads,
# and the address Cashfree's checkout returns to, which the app reserves: it
# ends the checkout there and never loads it. https only.
lindmar_setting(RAZORPAY_CHECKOUT_SCRIPT_URL "https://checkout.razorpay.com/v1/checkout.js")
lindmar_setting(CASHFREE_CHECKOUT_SCRIPT_URL "https://sdk.cashfree.com/js/v3/cashfree.js")
lindmar_setting(CASHFREE_RETURN_URL "https://lindmar.invalid/payments/cashfree-return")  # placeholder
