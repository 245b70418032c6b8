#include "app/storage/attempt_journal_writer.h"

#include "app/models/tests/test_attempt_journal.h"

#include <cstddef>

QString AttemptJournalWriter::text(const TestAttemptJournal& journal)
{
    std::size_t place = 0;
    const tk::Json json = journal.toJson([this, &place](const QuestionDetails& question) {
        const auto writtenText = [&question] {
            return tk::rawJson(tk::dumpJson(TestAttemptJournal::questionJson(question)));
        };
        if (place == m_written.size())
            m_written.push_back({question, writtenText()});
        else if (!(m_written[place].question == question))
            m_written[place] = {question, writtenText()};
        return m_written[place++].text;
    });
    m_written.resize(place);
    return QString::fromUtf8(tk::dumpJson(json));
}
