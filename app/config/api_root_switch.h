#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

// Moving requests to a linked course's institute and back. While a linked
// course is open, FlavorConfig::baseUrl is that institute's API root, every
// request carries the linked-course query fields, and the institute's
// Realtime Database (FlavorConfig::temporaryFirebaseUrl) serves the live
// features.

// `root` with a trailing "/" added when missing. Throws std::invalid_argument
// unless it is an https URL with a host (plain http only to a loopback
// address): credentials go to whatever root is set.
[[nodiscard]] QString acceptedApiRoot(QString root);

// Back to the app's own root with no linked course; does nothing while the
// app's own root (FlavorConfig::baseUrlAlias) is blank. Ends the test-pass
// area as well, whoever entered it.
void restoreBaseUrl();

// The test-pass area: its series, tests, attempts and results live on the
// test-pass API, whose screens are the ordinary ones, so the current root
// itself moves there. One state, not counted: entering it while in it
// changes nothing, and one restore ends it. The area is in force exactly
// while FlavorConfig::baseUrl is the test-pass root.
void switchToTestPassRoot();
[[nodiscard]] bool isOnTestPassRoot();
// What the test-pass API is told as the asking institute
// (`client_api_url`): the current root, or in the test-pass area the root it
// replaced (the app's own, or a linked institute's), never the test-pass
// root itself.
[[nodiscard]] QString clientApiUrl();

// Opens the linked course `linkedCourseId` at the API root `url`, enciphered
// with the field cipher unless `isEncrypted` is false. The root must be an
// https URL with a host (plain http only to a loopback address); otherwise
// this throws std::invalid_argument and changes nothing. A trailing "/" is
// added when missing. Requests go to the new root at once; the database URL
// of the previous institute is dropped at once and the new one is set when
// the app's own server has named it, unless another switch or a restore came
// first. A failure of that lookup is thrown and leaves the database URL
// unset.
QCoro::Task<> setNewBaseUrlForLinkedCourses(QString url, QString linkedCourseId, bool isEncrypted = true);
