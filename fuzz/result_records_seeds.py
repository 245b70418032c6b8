# Seed corpus of result_records_fuzzer: the demo answer file and question
# papers (which are also the solutions files), a few of their questions, and
# one reply of each result endpoint. Arguments: the fixtures folder, the seeds
# folder.
import json, os, sys
source, seeds = sys.argv[1], sys.argv[2]
count = 0
def seed(value):
    global count
    count += 1
    with open(os.path.join(seeds, "seed-%04d.json" % count), "w") as out:
        json.dump(value, out, ensure_ascii=False, separators=(",", ":"))
seed(json.load(open(os.path.join(source, "answer_paper.json"))))
for name in ("question_paper_en", "question_paper_hi"):
    paper = json.load(open(os.path.join(source, name + ".json")))
    seed(paper)
    seed(paper[0])
attempt = {"id": "a1", "test_id": "301", "user_id": "41", "is_completed": "1", "is_attempted": "1",
           "answer": "", "answer_url": "https://files.example/a1.json", "time_remaining": "12", "marks": "7.5",
           "started_on": "2024-05-01 10:00:00", "updated_on": "2024-05-01T10:30:00", "is_revaluated": "0",
           "deleted": "0", "updated_marks": "7.5"}
data = {"test_attempt": attempt, "questions": "https://p/en", "questions2": ""}
seed(attempt)
seed(data)
seed({"status": 200, "msg": "", "data": data, "message": "found"})
seed({"status": 200, "message": 200, "data": {"rank": 4, "total": "120", "percentile": 96.5, "highestMarks": 9}})
seed({"name": "Asha", "photo": None, "marks": 9.5, "rank": 1})
