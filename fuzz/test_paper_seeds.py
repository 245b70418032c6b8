# Seed corpus of test_paper_fuzzer: the demo paper files, a few of their
# questions, the section list and the answer file of an attempt at that
# paper. Arguments: the fixtures folder, the seeds folder.
import json, os, sys
source, seeds = sys.argv[1], sys.argv[2]
count = 0
def seed(value):
    global count
    count += 1
    with open(os.path.join(seeds, "seed-%04d.json" % count), "w") as out:
        json.dump(value, out, ensure_ascii=False, separators=(",", ":"))
sections = json.load(open(os.path.join(source, "test_section.json")))
seed(sections)
seed(json.load(open(os.path.join(source, "answer_paper.json"))))
for name in ("question_paper_en", "question_paper_hi"):
    paper = json.load(open(os.path.join(source, name + ".json")))
    seed(paper)
    seed(paper[:1])
    seed(paper[2:3])
