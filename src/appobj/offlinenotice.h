#pragma once

// The notice that a first-generation app is about to be withdrawn. GUI thread.

class KAppContext;
class KAppObjImpl;
class QEvent;
class QObject;

/// Runs the notice modally when the app's description asks for one, and no other is open.
/// The app may be gone afterwards.
void showOfflineNotice(KAppObjImpl *app, KAppContext &context);

/// Makes the link of the open notice answer the mouse. Events of other objects are ignored.
void handleOfflineNoticeEvent(QObject *watched, QEvent *event);
