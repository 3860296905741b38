#pragma once

#include <QDialog>

class QBoxLayout;
class QFrame;
class QLabel;
class QTextEdit;

/// The modal card that tells the user why an app is gone. All its texts are plain. GUI thread.
class KAppRemovalWidget : public QDialog
{
    Q_OBJECT

public:
    KAppRemovalWidget(QWidget *parent, const QString &title, const QString &text,
                      const QString &tip, const QString &team, const QString &date,
                      const QPixmap &picture);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QBoxLayout *createHeader(const QString &title);
    void createTextView(const QString &text);
    void createCard(const QString &tip, const QString &team, const QString &date,
                    const QPixmap &picture);
    QBoxLayout *createBottomRow();
    void applyStyles();

    QTextEdit *textView = nullptr;
    QList<QLabel *> infoLabels;
    QFrame *card = nullptr;
    QLabel *separator = nullptr;
    QLabel *divider = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *knownButton = nullptr;
    bool heightFitted = false;
};
