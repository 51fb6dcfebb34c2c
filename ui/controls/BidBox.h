#pragma once
// The contract chooser: level, strain, declarer and doubling lists and a
// label showing the chosen contract in suit markup. Every change recomputes
// the contract and reports it through OnClick.
#include <QGroupBox>
#include <QString>

#include "engine/Bridge.h"
#include "engine/ContractCodes.h"

namespace vm {

class TBidList;
class TBridgeLab;

class TBidBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TBidBox(QWidget* parent = nullptr);

    int Lev() const { return lev_; }
    void SetLev(int level);
    int LevMin() const { return levMin_; }
    void SetLevMin(int level);
    int Trp() const { return trp_; }
    void SetTrp(int strain);
    int Dcl() const { return dcl_; }
    void SetDcl(int seat);
    bool AllowX() const { return allowX_; }
    void SetAllowX(bool on);
    bool DisableDeclarer() const { return disableDeclarer_; }
    void SetDisableDeclarer(bool on);
    bool ShowRight() const { return showRight_; }
    void SetShowRight(bool on);

    // The chosen contract; level 0 and the pass code while none is chosen.
    const tContractRecord& Contract() const { return contract_; }
    ContractCode Code() const { return contract_.code; }
    // "-" while no contract is chosen.
    const QString& ContractText() const { return contractText_; }

    // Translated seat letters and the no-trump word of the user's language.
    void SetTexts(const BridgeTexts& texts, const QString& noTrumpText);

    void UpdateContract();
    virtual void BoxChange();

    TBidList* LevelList() const { return levelList_; }
    TBidList* StrainList() const { return strainList_; }
    TBidList* DeclarerList() const { return declarerList_; }
    TBidList* DoublingList() const { return doublingList_; }
    TBridgeLab* Label() const { return label_; }

signals:
    void OnClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawLevelItem(QPainter& painter, const QRect& rect, int index, bool selected) const;
    void DrawStrainItem(QPainter& painter, const QRect& rect, int index, bool selected) const;
    void DrawDeclarerItem(QPainter& painter, const QRect& rect, int index, bool selected) const;
    void LayoutLists();
    int ContentTop() const;

    TBidList* levelList_;
    TBidList* strainList_;
    TBidList* declarerList_;
    TBidList* doublingList_;
    TBridgeLab* label_;
    int lev_ = 0;
    int levMin_ = 0;
    int trp_ = club;
    int dcl_ = North;
    bool allowX_ = false;
    bool disableDeclarer_ = false;
    bool showRight_ = false;
    tContractRecord contract_;
    QString contractText_ = QStringLiteral("-");
    BridgeTexts texts_;
    QString noTrumpText_ = QStringLiteral("NT");
};

}  // namespace vm
