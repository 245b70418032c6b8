# Seed corpus of course_records_fuzzer: each reply and record of the demo
# platform's catalogue fixtures, small enough for the fuzzer to mutate
# quickly. Arguments: the fixtures folder, the seeds folder.
import json, os, sys
source, seeds = sys.argv[1], sys.argv[2]
count = 0
def seed(value):
    global count
    count += 1
    with open(os.path.join(seeds, "seed-%04d.json" % count), "w") as out:
        json.dump(value, out, ensure_ascii=False, separators=(",", ":"))
for name in ("courselist", "coursecategories", "coursesubcategories_by_exam", "mycoursev2"):
    with open(os.path.join(source, name + ".json")) as f:
        reply = json.loads(f.read().replace("{{ORIGIN}}", "https://media.example.com"))
    elements = reply["data"]
    for element in elements[:8]:
        seed(element)
        for item in element.get("contents", [])[:1]:
            seed(item)
    seed(dict(reply, data=elements[:2]))
    seed(elements[:3])
