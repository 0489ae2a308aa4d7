"""The bake, run on small content folders."""
import itertools
import json
import random
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from bake.art.packing import pack
from bake.cache import Cache
from bake.errors import ContentError
from bake.oven import bake
from bake.steps import STEPS


def svg(attributes, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.folder / "baked"

    def bake(self, step, files):
        for name, text in files.items():
            path = self.folder / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return bake(self.folder / "content", self.output, {step: STEPS[step]}, Cache(self.folder / "cache"))

    def resource(self, name):
        return (self.output / "resources" / name).read_text()

    def test_a_sprite_is_trimmed_and_keeps_its_place_pivot_and_colour(self):
        self.bake("atlases", {
            "art/palette.svg": svg("", '<defs><linearGradient id="r"><stop stop-color="red"/></linearGradient></defs>'),
            "art/Icons/dot.svg": svg('viewBox="-50 -50 100 100" data-scale="0.5" data-pivot="0 50"',
                                     '<rect width="20" height="40" fill="url(#r)"/>')})
        name, page, x, y, *rest = self.resource("Icons.atlas").split()
        self.assertEqual((name, " ".join(rest)), ("dot", "12 22 100 100 48 48 24 44 50 100 0 0 0 0"))
        with Image.open(self.output / "pages" / page) as image:
            self.assertEqual(image.getpixel((int(x), int(y))), (255, 0, 0, 0))
            self.assertEqual(image.getpixel((int(x) + 1, int(y) + 1)), (255, 0, 0, 255))

    FIGURE = {
        "rigs/body.xml": '<Rig><Bone name="root"/><Bone name="arm" parent="root"/><Bone name="tail" parent="root"/></Rig>',
        "rigs/waver.xml": '<Rig base="body"><Animation name="wave" length="1"><Track bone="tail" x="0:1"/>'
                          '<Track bone="arm" rotate="0:0 .5:40:out"/></Animation></Rig>',
        "art/Figures/Hero7.svg": svg('viewBox="-9 -9 18 18" data-rig="waver"', '<circle r="4" data-bone="arm" data-pivot="1 2"/>')}

    def test_a_skeleton_has_the_figures_pivots_and_only_the_bones_it_uses(self):
        self.bake("skeletons", self.FIGURE)
        skeleton = self.resource("Figures/Hero7.skeleton")
        self.assertIn('name="arm" parent="root" x="1" y="2"', skeleton)
        self.assertIn('keys="0 0 0 0.5 40 3"', skeleton)
        self.assertNotIn("tail", skeleton)

    def test_faults_of_rigs_and_figures_are_named(self):
        for name, right, wrong, message in [
                ("rigs/waver.xml", ".5:40", "2:40", "waver.xml.*rotate of arm: the times must rise"),
                ("rigs/waver.xml", ":out", ":wobble", "waver.xml.*wobble"),
                ("rigs/waver.xml", '"body"', '"waver"', "waver.xml.*cannot be the base"),
                ("art/Figures/Hero7.svg", '"arm"', '"leg"', 'Hero7.svg.*"leg" is not a bone')]:
            with self.subTest(wrong), self.assertRaisesRegex(ContentError, message):
                self.bake("skeletons", {**self.FIGURE, name: self.FIGURE[name].replace(right, wrong)})

    def test_columns_are_typed_as_a_whole_and_translated(self):
        self.bake("tables", {"tables/Hero.csv": "ID,Rate,Skills,Tag:text,Name:en,Name:zh\n1,0.5,7,3,Dragon,龙\n2,,7|8,4,,\n"})
        self.assertEqual(json.loads(self.resource("zht/Data.json"))["Hero"], {
            "Columes": ["ID", "Rate", "Skills", "Tag", "Name"],
            "Values": [[1, 0.5, "7", "3", "龍"], [2, "", "7|8", "4", ""]]})

    def test_every_faulty_text_is_reported_with_its_line(self):
        with self.assertRaises(ContentError) as caught:
            self.bake("texts", {"texts/ScriptText/a.csv": "key,en,zh\nA,a,甲\nA,a,甲\nB,b,\nC,{0} c,{1}丙\n"})
        self.assertRegex(str(caught.exception), r"a.csv:3: .*already.*\n.*a.csv:4: .*no zh.*\n.*a.csv:5: .*placeholders")

    def test_only_changes_are_baked_and_stale_outputs_go(self):
        self.assertTrue(self.bake("copies", {"templates/A.xml": "<A/>", "templates/B.xml": "<B/>"}))
        self.assertFalse(self.bake("copies", {}))
        (self.folder / "content/templates/A.xml").unlink()
        self.bake("copies", {"templates/B.xml": "<Changed/>"})
        self.assertEqual(self.resource("B.xml"), "<Changed/>")
        self.assertFalse((self.output / "resources/A.xml").exists())

    def test_a_folder_of_other_files_is_not_emptied(self):
        self.output.mkdir()
        (self.output / "letter.txt").write_text("keep me")
        with self.assertRaisesRegex(ContentError, "not baked content"):
            self.bake("copies", {"templates/A.xml": "<A/>"})

    def test_packed_rectangles_stay_on_their_page_and_apart(self):
        generator = random.Random(1)
        sizes = [(generator.randint(1, 90), generator.randint(1, 90)) for _ in range(200)]
        boxes = [(page, x, y, x + w, y + h) for (page, x, y), (w, h) in zip(pack(sizes, 256), sizes)]
        self.assertLessEqual(max(max(box[3:]) for box in boxes), 256)
        for a, b in itertools.combinations(boxes, 2):
            self.assertFalse(a[0] == b[0] and a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4])
