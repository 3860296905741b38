#pragma once

class Session;

/// Shows a newcomer the catalogue, and then the launch of an app whose plugin must be fetched.
void giveTour(Session &session);
