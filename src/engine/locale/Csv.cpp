#include "engine/locale/Csv.h"

namespace engine {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : t_(text) {
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    bool AtEnd() const { return pos_ >= t_.size(); }

    // One record from the current position to its line end.
    CsvRecord Next() {
        CsvRecord r;
        r.line = line_;
        std::string field;
        for (;;) {
            if (AtEnd() || AtLineEnd()) {
                r.fields.push_back(std::move(field));
                SkipLineEnd();
                return r;
            }
            char c = t_[pos_];
            if (c == ',') {
                r.fields.push_back(std::move(field));
                field.clear();
                ++pos_;
            } else if (c == '"' && field.empty()) {
                ++pos_;
                if (!ReadQuoted(field, r.error)) return Fail(r);
                if (!AtEnd() && !AtLineEnd() && t_[pos_] != ',') {
                    r.error = "text after a closing quote";
                    return Fail(r);
                }
            } else if (c == '"') {
                r.error = "a quote inside an unquoted field";
                return Fail(r);
            } else {
                field += c;
                ++pos_;
            }
        }
    }

private:
    // LF, CRLF, or a CR that ends the text.
    bool AtLineEnd() const {
        if (t_[pos_] == '\n') return true;
        return t_[pos_] == '\r' && (pos_ + 1 == t_.size() || t_[pos_ + 1] == '\n');
    }

    void SkipLineEnd() {
        if (AtEnd()) return;
        pos_ += (t_[pos_] == '\r' && pos_ + 1 < t_.size()) ? 2 : 1;
        ++line_;
    }

    // After the opening quote: up to the closing one, "" standing for a quote.
    bool ReadQuoted(std::string& field, std::string& error) {
        while (!AtEnd()) {
            char c = t_[pos_++];
            if (c == '"') {
                if (!AtEnd() && t_[pos_] == '"') {
                    field += '"';
                    ++pos_;
                    continue;
                }
                return true;
            }
            if (c == '\r' && !AtEnd() && t_[pos_] == '\n')
                continue;  // a CRLF break inside a text reads as LF
            if (c == '\n') ++line_;
            field += c;
        }
        error = "a quote that is never closed";
        return false;
    }

    // Drops the rest of the line so the next record starts clean.
    CsvRecord Fail(CsvRecord& r) {
        while (!AtEnd() && !AtLineEnd()) ++pos_;
        SkipLineEnd();
        r.fields.clear();
        return std::move(r);
    }

    std::string_view t_;
    size_t pos_ = 0;
    int line_ = 1;
};

bool IsBlank(const CsvRecord& r) {
    return r.error.empty() && r.fields.size() == 1 && r.fields[0].empty();
}

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text) {
    std::vector<CsvRecord> out;
    Reader reader(text);
    while (!reader.AtEnd()) {
        CsvRecord r = reader.Next();
        if (!IsBlank(r)) out.push_back(std::move(r));
    }
    return out;
}

}  // namespace engine
