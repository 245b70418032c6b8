#pragma once

class ScreenFactories;

// What follows a payment: the Telegram invite dialog, the folder course
// page's invite banner and the membership flavor's success page.
void addPostPaymentScreens(ScreenFactories& factories);
