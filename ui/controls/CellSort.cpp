/*
 * Compares and orders cell texts by sort kind. KeyMaker turns each text into a Key once: a group
 * plus whichever of number, text, collation key or tokens the kind uses. compare orders two keys
 * by group first, then by the kind's rule. SortOrder builds every key and stable-sorts indices, so
 * rows that compare equal keep their order. CompareCellTexts does the same for a single pair.
 * Kinds that are not listed compare every pair as equal.
 */
#include "ui/controls/CellSort.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>
#include <string>

#include "engine/ContractCodes.h"

namespace vm {
namespace {

template <class T>
int Cmp(const T& a, const T& b) {
    // Needs only operator< on T.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// A run of digits (compared as a number) or of other characters (compared
// code unit by code unit).
struct Token {
    bool digits = false;
    QString text;
};

// Example: "a12b" gives "a", "12", "b"; an empty text gives no tokens.
std::vector<Token> Tokenize(const QString& text) {
    std::vector<Token> tokens;
    for (QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        if (tokens.empty() || tokens.back().digits != digit) tokens.push_back({digit, QString()});
        tokens.back().text += c;
    }
    return tokens;
}

// Digit runs of any length, compared without converting to a machine number.
int CompareDigitRuns(const QString& a, const QString& b) {
    // Leading zeros are skipped but the last digit is kept, so "000" counts as "0".
    qsizetype i = 0, j = 0;
    while (i < a.size() - 1 && a[i] == u'0') ++i;
    while (j < b.size() - 1 && b[j] == u'0') ++j;
    const qsizetype la = a.size() - i, lb = b.size() - j;
    // A longer run is the bigger number. Runs of equal length compare digit by digit, so "007"
    // (seen as "7") sorts before "10".
    if (la != lb) return la < lb ? -1 : 1;
    return Sign(QStringView(a).mid(i).compare(QStringView(b).mid(j)));
}

// Runs of digits sort as numbers and before the letters; texts that are equal
// in this sense fall back to their code units, so the order stays total.
int CompareMixed(const std::vector<Token>& a, const std::vector<Token>& b, const QString& ra, const QString& rb) {
    // An empty text sorts before any non-empty one, and two empty texts are equal.
    if (ra.isEmpty() || rb.isEmpty()) return Cmp(!ra.isEmpty(), !rb.isEmpty());
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t k = 0; k < n; ++k) {
        int c;
        if (a[k].digits && b[k].digits)
            c = CompareDigitRuns(a[k].text, b[k].text);
        else
            c = Sign(a[k].text.compare(b[k].text));
        if (c != 0) return c;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Texts equal by token, such as "07" and "7", are split by their code units, so "07" comes
    // first.
    return Sign(ra.compare(rb));
}

std::optional<double> ParseNumber(const QString& text) {
    // from_chars does not accept a leading "+", so it is skipped here. ptr != end rejects trailing
    // text, so "12abc" is no number.
    const std::string s = text.trimmed().toStdString();
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (begin != end && *begin == '+') ++begin;
    if (begin == end) return std::nullopt;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<QDateTime> ParseDateTime(const QString& text) {
    const QString t = text.trimmed();
    // ISO format is tried first. The loop tries the next format only while nothing has parsed, and
    // a locale short date at midnight is the last resort.
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    const QLocale locale;
    for (const QString& format : {locale.dateTimeFormat(QLocale::ShortFormat), locale.dateTimeFormat(QLocale::LongFormat),
                                  QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd hh:mm"),
                                  QStringLiteral("yyyy-MM-dd")}) {
        if (dt.isValid()) break;
        dt = QDateTime::fromString(t, format);
    }
    if (!dt.isValid()) {
        const QDate d = locale.toDate(t, QLocale::ShortFormat);
        if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid()) return std::nullopt;
    return dt;
}

std::optional<QTime> ParseTime(const QString& text) {
    const QString t = text.trimmed();
    // The first format that parses wins. Example: "9:05" fails the two formats with seconds and
    // parses as h:mm.
    for (const QString& format : {QStringLiteral("h:mm:ss.zzz"), QStringLiteral("h:mm:ss"), QStringLiteral("h:mm"),
                                  QLocale().timeFormat(QLocale::ShortFormat), QLocale().timeFormat(QLocale::LongFormat)}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

QString CardKeyText(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        // A, K, Q and J become Z, Y, X and W, so a plain code-unit compare puts 2..9, T, J, Q, K,
        // A in rising order. The mapping runs before toUpper, so a lowercase "a" stays an ordinary
        // letter.
        if (c == u'A') c = u'Z';
        else if (c == u'K') c = u'Y';
        else if (c == u'Q') c = u'X';
        else if (c == u'J') c = u'W';
    }
    return s.toUpper();
}

// Everything a comparison needs, computed once per text and sort.
struct Key {
    // Date, time, lead and pair texts that cannot be read keep group 0. Because the group is
    // compared before anything else, they precede all readable texts in an ascending sort.
    int group = 0;  // texts that cannot be read sort first, as a group
    double number = 0;
    QString text;
    std::optional<QCollatorSortKey> collated;
    std::vector<Token> tokens;
};

class KeyMaker {
public:
    explicit KeyMaker(int kind) : kind_(kind) { collator_.setNumericMode(false); }

    Key make(const QString& s) const {
        Key k;
        switch (kind_) {
            case SortTextNoCase0:
            case SortTextNoCase1:
            case SortTextNoCase2:
                // Case folding before collation makes the three NoCase kinds ignore case; they
                // behave alike.
                k.collated = collator_.sortKey(s.toCaseFolded());
                break;
            case SortTextCase:
                k.collated = collator_.sortKey(s);
                break;
            case SortNumber4:
            case SortNumber5:
            case SortNumber7:
            case SortNumber8:
                // CellNumber gives 0 for an unreadable text, so such texts sort among the zeros.
                k.number = CellNumber(s);
                break;
            case SortPercent: {
                const qsizetype pct = s.indexOf(u'%');
                // "45%" gives 45; anything after the first "%" is ignored.
                k.number = CellNumber(pct >= 0 ? s.left(pct) : s);
                break;
            }
            case SortMixed:
                k.text = s;
                k.tokens = Tokenize(s);
                break;
            case SortDateTime:
                if (const auto dt = ParseDateTime(s)) {
                    k.group = 1;
                    k.number = static_cast<double>(dt->toMSecsSinceEpoch());
                }
                break;
            case SortTime:
                if (const auto t = ParseTime(s)) {
                    k.group = 1;
                    k.number = t->msecsSinceStartOfDay();
                }
                break;
            case SortContract:
                makeContractKey(s, k);
                break;
            case SortLead: {
                QString t = s;
                t.remove(u'~').remove(u'!');
                // A lead is a rank letter and a suit letter: leads order by
                // rank as cards do (the ten between the nine and the jack),
                // then by suit; any other text sorts before them by its letters.
                static const QString kRanks = QStringLiteral("23456789TJQKA");
                static const QString kSuits = QStringLiteral("CDHS");
                const QString upper = t.toUpper();
                const qsizetype rank = upper.isEmpty() ? -1 : kRanks.indexOf(upper.front());
                const qsizetype suit = upper.size() < 2 ? -1 : kSuits.indexOf(upper.at(1));
                if (rank >= 0 && suit >= 0 && upper.size() == 2) {
                    k.group = 1;
                    // Example: "TS" is 8*4+3 = 35 and "JC" is 9*4+0 = 36, so rank decides before
                    // suit. toUpper makes lowercase leads count as well.
                    k.number = static_cast<double>(rank * 4 + suit);
                } else {
                    k.collated = collator_.sortKey(t.toCaseFolded());
                }
                break;
            }
            case SortCardsByLength:
                // A longer holding sorts after a shorter one; holdings of equal length compare by
                // their mapped text.
                k.number = static_cast<double>(s.size());
                k.text = CardKeyText(s);
                break;
            case SortCards:
                k.text = CardKeyText(s);
                break;
            case SortPair: {
                const qsizetype dash = s.indexOf(u'-');
                if (dash < 0) {
                    k.group = 1;
                    k.number = CellNumber(s);
                    break;
                }
                bool ok = false;
                const int after = s.mid(dash + 1).trimmed().toInt(&ok);
                if (ok) {
                    k.group = 1;
                    // Example: "12-3" becomes 12.1003 and "12-25" becomes 12.1025, so the number
                    // after the dash orders within the same first number. An unreadable part after
                    // the dash leaves the key in group 0.
                    k.number = CellNumber(s.left(dash) + u'.' + QString::number(qint64{after} + 1000));
                }
                break;
            }
            case SortRange: {
                const qsizetype dash = s.indexOf(u'-');
                const QString before = dash < 0 ? QString() : s.left(dash);
                bool ok = false;
                const int value = before.trimmed().toInt(&ok);
                // The number before the dash sorts first and the text after it breaks ties. A text
                // without a dash gets 0 and is compared whole.
                k.number = ok ? value : 0;
                k.text = dash < 0 ? s : s.mid(dash + 1);
                break;
            }
            default:  // no sorting: every pair is equal
                break;
        }
        return k;
    }

    int compare(const Key& a, const Key& b) const {
        if (a.group != b.group) return Cmp(a.group, b.group);
        switch (kind_) {
            case SortTextNoCase0:
            case SortTextNoCase1:
            case SortTextNoCase2:
            case SortTextCase:
                // make fills collated for every one of these kinds, so dereferencing it here is
                // defined.
                return Sign(a.collated->compare(*b.collated));
            case SortLead:
                // Both keys are in the same group here. Two real leads compare by number; two
                // other texts compare by collation.
                if (a.group == 1) return Cmp(a.number, b.number);
                return Sign(a.collated->compare(*b.collated));
            case SortNumber4:
            case SortNumber5:
            case SortNumber7:
            case SortNumber8:
            case SortPercent:
            case SortDateTime:
            case SortTime:
            case SortPair:
                return Cmp(a.number, b.number);
            case SortMixed:
                return CompareMixed(a.tokens, b.tokens, a.text, b.text);
            case SortContract:
                return compareContract(a, b);
            case SortCardsByLength:
            case SortCards:
            case SortRange:
                // SortCards leaves number at 0 for every key, so only the mapped text decides.
                if (a.number != b.number) return Cmp(a.number, b.number);
                return Sign(a.text.compare(b.text));
            default:
                return 0;
        }
    }

private:
    void makeContractKey(const QString& s, Key& k) const;
    int compareContract(const Key& a, const Key& b) const;

    int kind_;
    QCollator collator_;
};

// Contracts order by level and strain, then by doubling, then by whatever
// follows the markup (declarer, result).
void KeyMaker::makeContractKey(const QString& s, Key& k) const {
    const ContractCode code = ContractFromText(s.toStdString());
    // The undoubled code and the doubling state are combined into one number. The text after the
    // first "!" (empty without one) breaks ties.
    k.number = UndoubledCode(code) * 3 + DoubledState(code);
    const qsizetype bang = s.indexOf(u'!');
    k.text = bang < 0 ? QString() : s.mid(bang + 1);
}

int KeyMaker::compareContract(const Key& a, const Key& b) const {
    if (a.number != b.number) return Cmp(a.number, b.number);
    return Sign(a.text.compare(b.text));
}

}  // namespace

double CellNumber(const QString& text) {
    QString t = text;
    // Example: "1,234.5" gives 1234.5; an unreadable text gives 0.
    t.remove(u',');
    return ParseNumber(t).value_or(0.0);
}

int CompareCellTexts(int kind, const QString& a, const QString& b) {
    // Builds a new KeyMaker and collator on each call. SortOrder makes each key only once for the
    // whole sort.
    const KeyMaker maker(kind);
    return maker.compare(maker.make(a), maker.make(b));
}

std::vector<int> SortOrder(int kind, bool descending, const std::vector<QString>& texts) {
    const KeyMaker maker(kind);
    std::vector<Key> keys;
    keys.reserve(texts.size());
    for (const QString& t : texts) keys.push_back(maker.make(t));
    std::vector<int> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) {
        const int c = maker.compare(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
        // Descending only flips the comparison. Rows with equal keys keep their original order
        // either way, and group 0 moves to the end.
        return descending ? c > 0 : c < 0;
    });
    // order[i] is the index into texts of the row that belongs at position i.
    return order;
}

}  // namespace vm
