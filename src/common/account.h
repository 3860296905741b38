#pragma once

#include <lumora/account.h>

/// The account of the account SDK; null without the SDK or the account.
tallis::IAccount *getOrvaneAccount();

/// A tallis::IAccount::Type; 0 when nobody is signed in.
int currentAccountType();

/// Whether the cloud client exists and has a signed-in user.
bool isSorelLoggedIn();

/// That user's id; empty without one.
QString currentSorelUserId();
