/*
 * Keeps the signed-in user's record, the incomplete sign-in, the profile and a few account values
 * in the key-value store. Plain setters write directly and hand back a Persisted result, while
 * changes that read, alter and write back go through startChange. Work that waits or suspends
 * carries a SessionFence and checks it before storing, so that one user's data does not land in
 * the next user's session.
 */
#include "app/storage/local_repo.h"

#include "app/api/network_helper.h"
#include "app/config/default_config.h"
#include "app/helpers/security.h"
#include "app/models/accounts/halvorine_data.h"
#include "app/models/accounts/otp_sign_in_user_model.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/accounts/user_profile.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/session_generation.h"
#include "toolkit/json/strict_reader.h"

#include <stdexcept>

namespace keys = local_repo_keys;

QString LocalRepo::getAuth() const
{
    return readText(keys::kAuthorization);
}

QString LocalRepo::getUserId() const
{
    return readText(keys::kUserId);
}

QString LocalRepo::getUserName() const
{
    return readText(keys::kUserName);
}

QString LocalRepo::getUserMobile() const
{
    return readText(keys::kUserMobile);
}

std::optional<SignInData> LocalRepo::getUserData() const
{
    return readRecord(keys::kUserData, &SignInData::fromJson);
}

// Token, id, name and phone are written under keys of their own besides the full record, so
// getAuth and its neighbours need not parse the record. Any change to the record must come through
// here to keep the copies equal. An absent cd is written as empty text rather than skipped, and
// the result returned is that of this last write.
LocalRepo::Persisted LocalRepo::setUserData(const SignInData& user) const
{
    writeText(keys::kAuthorization, user.token);
    writeText(keys::kUserId, user.userid);
    writeText(keys::kUserName, user.name);
    writeRecord(keys::kUserData, user);
    writeText(keys::kUserMobile, user.phone);
    return writeText(keys::kCd, user.cd.value_or(QString()));
}

void LocalRepo::updateUserData(const QString& name, const QString& phone, const std::optional<QString>& photo) const
{
    // The change outlives this call and the instance it was called on, so it
    // uses one of its own. It waits for the key's turn, and a sign-out
    // meanwhile leaves nothing to update: the record is the next user's.
    startChange(keys::kUserData, [name, phone, photo, session = SessionFence()]() -> QCoro::Task<> {
        if (!session.holds())
            co_return;
        const LocalRepo repo{};
        std::optional<SignInData> user = repo.getUserData();
        if (!user) {
            throw std::runtime_error("no signed-in user to update");
        }
        user->name = name;
        user->phone = phone;
        // An empty optional means "leave the photo as it is", whereas name and phone are always
        // replaced.
        if (photo) {
            user->photo = photo;
        }
        (void)repo.setUserData(*user);
        co_await DefaultConfig::checkForGuestUser();
        co_await DefaultConfig::checkForTestUser();
    });
}

std::optional<SignInData> LocalRepo::getIncompleteUserData() const
{
    return readRecord(keys::kIncompleteUserData, &SignInData::fromJson);
}

// Token and user id go to the same keys setUserData uses, so getAuth and getUserId already answer
// during an incomplete sign-in, while getUserData still reads its own record.
LocalRepo::Persisted LocalRepo::setUserIdForIncompleteUser(const OtpSignInUserModel& user) const
{
    // The record keeps its members as they came; only here must they be texts.
    const tk::Json json = user.toJson();
    const tk::StrictReader read(json);
    writeText(keys::kAuthorization, read.text("token"));
    writeText(keys::kUserId, read.text("userid"));
    return writeJson(keys::kIncompleteUserData, json);
}

QCoro::Task<UserProfile> LocalRepo::getUserProfileData(bool reset) const
{
    if (!reset) {
        if (std::optional<UserProfile> stored = readRecord(keys::kUserProfileData, &UserProfile::fromJson))
            co_return *stored;
    }
    tk::Json queries = tk::Json::object();
    queries["userid"] = getUserId();
    // Taken before the request starts: if the session changes while the reply is on its way, the
    // caller still gets the profile but it is not stored.
    const SessionFence session;
    UserProfile profile = co_await NetworkHelper().getUserProfile(std::move(queries));
    // The store has no state, so any instance serves after the suspension.
    if (session.holds())
        (void)LocalRepo().setUserProfileData(profile);
    co_return profile;
}

void LocalRepo::updateUserProfileData(const QString& aadhaarImageUrl) const
{
    startChange(keys::kUserProfileData, [aadhaarImageUrl, session = SessionFence()]() -> QCoro::Task<> {
        if (!session.holds())
            co_return;
        const LocalRepo repo{};
        UserProfile profile = co_await repo.getUserProfileData();
        // Checked a second time because getUserProfileData may have suspended for a network
        // request since the first check.
        if (!session.holds())
            co_return;
        profile.aadharImage = aadhaarImageUrl;
        (void)repo.setUserProfileData(profile);
    });
}

LocalRepo::Persisted LocalRepo::setUserProfileData(const UserProfile& profile) const
{
    return writeRecord(keys::kUserProfileData, profile);
}

QString LocalRepo::getLastLoginUserId() const
{
    return readText(keys::kLastLoginUserId);
}

LocalRepo::Persisted LocalRepo::setLastLoginUserId(const QString& userId) const
{
    return writeText(keys::kLastLoginUserId, userId);
}

LocalRepo::Persisted LocalRepo::enableGuestMode() const
{
    return writeBool(keys::kGuestMode, true);
}

std::optional<bool> LocalRepo::isGuestUser() const
{
    return readOptBool(keys::kGuestMode);
}

QString LocalRepo::getFirebaseToken() const
{
    return readText(keys::kFirebaseToken);
}

LocalRepo::Persisted LocalRepo::setHalvorineAppData(const HalvorineData& institute) const
{
    return writeRecord(keys::kHalvorineData, institute);
}

QString LocalRepo::getCD() const
{
    // The stored text stays encrypted and is decrypted on each read; setUserData writes cd just as
    // it came.
    return Security::decrypt(readText(keys::kCd));
}
