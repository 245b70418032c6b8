/*
 * Builds the record that a comment or reply is posted with, once a Firebase user exists. The
 * author's id and name come from the local store, not from that Firebase user, so both must be
 * present.
 */
#include "app/blocs/common_comments/comment_author.h"

#include "app/config/default_config.h"
#include "app/config/flavor_firebase.h"
#include "app/firebase/comment_post.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/storage/local_repo.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"

#include <stdexcept>

namespace {

bool hasFirebaseUser()
{
    return flavorFirebaseApp().auth().currentUser().has_value();
}

} // namespace

QCoro::Task<CommentPost> signedInCommentPost(QString text)
{
    if (!hasFirebaseUser())
        co_await DefaultConfig::firebaseLogin();
    // Asked again, because a login that returns without throwing does not by itself prove that
    // there is a user.
    if (!hasFirebaseUser())
        throw std::runtime_error("Not signed in to the database");
    const LocalRepo store;
    CommentPost post{.userComment = std::move(text), .userId = store.getUserId(), .userName = store.getUserName()};
    if (UIHelper::isStringNOE(post.userId))
        throw std::runtime_error("Nobody is signed in");
    co_return post;
}
