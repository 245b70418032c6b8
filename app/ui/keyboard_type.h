#pragma once

// What a text field is for, which picks the on-screen keyboard's layout.
enum class KeyboardType { text, number, phone, emailAddress, url, name };
