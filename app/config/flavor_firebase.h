#pragma once

namespace firebase {
class FirebaseApp;
}

// The Firebase app of this build: the one the common start made under the
// flavor's alias with the flavor's options, or made now the same way. Its
// Authentication signs the user in to the database, and its databases send
// that user's token. Throws firebase::FirebaseException when it cannot be
// made.
[[nodiscard]] firebase::FirebaseApp& flavorFirebaseApp();
