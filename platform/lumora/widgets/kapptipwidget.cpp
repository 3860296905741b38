#include "kapptipwidget.h"

#include "windowparts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace lumora;

KAppTipWidget::KAppTipWidget(QWidget *parent) : QWidget(parent)
{
    makeFrameless(this);
    adoptWindow(this);
}

void KAppTipWidget::initUI()
{
    constexpr bool kDark = false;
    constexpr int kContentWidth = 380;

    QBoxLayout *column = newWindowColumn(this);
    column->setSizeConstraint(QLayout::SetFixedSize);

    titleLabel = newLabel(this, TextRole::Title, kDark);
    closeButton = newButton(this, ButtonRole::Close, kDark);
    contentLabel = newLabel(this, TextRole::Body, kDark);
    contentLabel->setFixedWidth(KLiteStyle::dpiScaled(kContentWidth));
    bottomButton = newButton(this, ButtonRole::Primary, kDark);
    bottomButton->setObjectName("bottomButton");
    bottomButton->setFocus();

    wrapToGivenWidth(titleLabel);
    auto *header = new QHBoxLayout;
    header->addWidget(titleLabel, 1);
    header->addWidget(closeButton, 0, Qt::AlignTop);

    column->addLayout(header);
    column->addWidget(contentLabel);
    column->addSpacing(column->spacing() / 2);
    column->addWidget(bottomButton, 0, Qt::AlignRight);
}

void KAppTipWidget::showEvent(QShowEvent *event)
{
    if (!testAttribute(Qt::WA_Moved))
        centerWindow(this, parentWidget());
    QWidget::showEvent(event);
}
