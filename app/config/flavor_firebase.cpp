#include "app/config/flavor_firebase.h"

#include "app/config/flavor_config.h"
#include "platform/firebase/app/firebase_app.h"

firebase::FirebaseApp& flavorFirebaseApp()
{
    const FlavorConfig& config = FlavorConfig::instance();
    return firebase::FirebaseApp::initializeApp(config.alias.value_or(QString()),
                                                config.firebaseOptions.value_or(firebase::FirebaseOptions{}));
}
