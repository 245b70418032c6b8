#pragma once

#include "toolkit/json/json.h"

// Answers as the server sends them, with every member present.
namespace samples {

// A signed-in user of the password login.
inline tk::Json signInDataJson()
{
    return tk::parseJson(QStringLiteral(R"({"userid":"41","token":"t0k","email":"asha@example.com",)"
                                        R"("phone":"9876543210","photo":"https://cdn.example.com/a.png",)"
                                        R"("name":"Asha","username":"asha","state":"Kerala",)"
                                        R"("app_category":"3,7","is_tester":false,"report_url":null,)"
                                        R"("info_1":"batch A","cd":"Y2Q=:aXY="})"));
}

// The user of an OTP verification, kinds as loose as the server sends them.
inline tk::Json otpUserJson()
{
    return tk::parseJson(QStringLiteral(R"({"userid":"52","token":"otp-token","email":"",)"
                                        R"("phone":"9000000001","name":"","username":"u52","is_blank":1,)"
                                        R"("state":null,"app_category":"","is_tester":false,)"
                                        R"("report_url":null,"info_1":null,"cd":null})"));
}

// The full profile of the same user.
inline const char* const kUserProfile =
    R"({"id":"41","name":"Asha","email":"asha@example.com","phone":"9876543210",)"
    R"("username":"asha","photo":"","state":null,"district":"Kollam","info_1":"a",)"
    R"("info_2":"","info_3":"","info_4":"","info_5":"e","refer_credits":"120",)"
    R"("datetime":"2024-05-01 10:00:00","aadhar_image":"https://cdn.example.com/x.jpg",)"
    R"("aadhar_status":"1","is_blank":false,"refer_code":"ASHA41"})";

inline tk::Json userProfileJson()
{
    return tk::parseJson(QString::fromUtf8(kUserProfile));
}

} // namespace samples
