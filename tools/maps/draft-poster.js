// Drafts the map poster of a cup from its entry in posters.json and prints it as SVG:
//   npm install && node draft-poster.js 02_chile > ../../content/images/map/02_chile.svg
// Coastlines are Natural Earth's and state borders the US Census Bureau's, both public domain.
// Stops are in canvas units from the page's centre, like the city buttons that stand on them.
import {readFileSync} from "node:fs";
import {geoMercator, geoPath} from "d3-geo";
import {feature, merge, mesh} from "topojson-client";

const WIDTH = 2560;  // covers 21:9
const HEIGHT = 1440;  // covers 4:3
const BLEED = 120;
const INK = "#1b1f3b";
const PAPER = "#fff4e0";

const readJson = (path) => JSON.parse(readFileSync(new URL(path, import.meta.url)));
const poster = readJson("posters.json")[process.argv[2]];
const colours = poster.colours;
const projection = geoMercator()
    .center(poster.centre)
    .scale(poster.pixelsPerDegree * 180 / Math.PI * Math.cos(poster.centre[1] * Math.PI / 180))
    .angle(poster.tilt)
    .translate([WIDTH / 2, HEIGHT / 2])
    .clipExtent([[-BLEED, -BLEED], [WIDTH + BLEED, HEIGHT + BLEED]]);

let seed = 7;
const random = () => (seed = seed * 16807 % 2147483647) / 2147483647;
const scatter = (spread) => (random() - 0.5) * spread;
const whole = (point) => point.map(Math.round).join(" ");
const distance = (from, to) => Math.hypot(from[0] - to[0], from[1] - to[1]);
const onPage = ([x, y]) => [WIDTH / 2 + x, HEIGHT / 2 - y];
const allStops = [...poster.stops, ...poster.sideStops].map(onPage);
const isClear = (point) => allStops.every((stop) => distance(stop, point) > 125);

/// The outline in straight strokes of a dozen pixels or more, for a cut-paper look.
function outline(shape) {
    const lines = [];
    geoPath(projection, {
        moveTo: (x, y) => lines.push([[x, y]]),
        lineTo: (x, y) => distance(lines.at(-1).at(-1), [x, y]) > 12 && lines.at(-1).push([x, y]),
        closePath: () => lines.at(-1).push(lines.at(-1)[0]),
    })(shape);
    return lines.filter((line) => line.length > 4).map((line) => "M" + line.map(whole).join(" ")).join("");
}

function isOnLand(land, [x, y]) {
    let inside = false;
    for (const ring of land.split("M").slice(1).map((text) => text.split(" ").map(Number))) {
        for (let i = 2; i < ring.length; i += 2) {
            const [x0, y0, x1, y1] = ring.slice(i - 2, i + 2);
            if (y0 > y !== y1 > y && x < x0 + (x1 - x0) * (y - y0) / (y1 - y0)) inside = !inside;
        }
    }
    return inside;
}

function waves(land) {
    let path = "";
    for (let y = 60; y < HEIGHT; y += 130) {
        for (let x = y % 260; x < WIDTH; x += 260) {
            const at = [x + scatter(90), y + scatter(40)];
            const isOpenSea = [[-90, 0], [150, 0], [30, 100], [30, -100]]
                .every(([dx, dy]) => !isOnLand(land, [at[0] + dx, at[1] + dy]));
            if (isOpenSea) path += `M${whole(at)}q12 14 24 0q12 14 24 0q12 14 24 0`;
        }
    }
    return `<path d="${path}" fill="none" stroke="${PAPER}" stroke-width="4" stroke-linecap="round" opacity=".22"/>`;
}

function peaks() {
    const spots = poster.ranges.flatMap((range) => range.map(projection).flatMap((to, index, points) => {
        const from = points[index - 1] ?? to;
        const count = Math.round(distance(from, to) / 34);
        return Array.from({length: count}, (_, step) =>
            from.map((start, axis) => start + (to[axis] - start) * step / count + scatter(44)));
    }));
    return spots.filter(isClear).sort((a, b) => a[1] - b[1]).map((spot) => {
        const size = Math.round(26 + random() * 18);
        const top = whole([spot[0], spot[1] - size]);
        return `<path d="M${top}l${-size} ${size * 1.25}h${size * 2}z" fill="${colours.lit}"/>` +
            `<path d="M${top}l${size} ${size * 1.25}h${-size * 0.75}z" fill="${colours.shade}"/>`;
    });
}

function woods() {
    const trees = poster.woods.map(projection).flatMap(([x, y]) =>
        [[-34, 4], [0, -14], [34, 2], [-14, 34], [22, 38]].map(([dx, dy]) => [x + dx + scatter(10), y + dy]));
    const path = trees.filter(isClear).map((tree) => `M${whole(tree)}m0-24l14 32h-11v8h-6v-8h-11z`).join("");
    return `<path d="${path}" fill="${colours.leaf}"/>`;
}

function route() {
    const stops = poster.stops.map(onPage);
    const legs = stops.slice(1).map((to, index) => {
        const from = stops[index];
        const bend = [(to[1] - from[1]) * 0.18, (from[0] - to[0]) * 0.18];
        return `Q${whole(from.map((start, axis) => (start + to[axis]) / 2 + bend[axis]))} ${whole(to)}`;
    });
    const road = `d="M${whole(stops[0])}${legs.join("")}" fill="none" stroke-linecap="round"`;
    return [
        `<path ${road} stroke="${INK}" stroke-width="22"/>`,
        `<path ${road} stroke="${PAPER}" stroke-width="4" stroke-dasharray="14 18"/>`,
        ...allStops.map(([x, y]) =>
            `<circle cx="${x}" cy="${y}" r="20" fill="${PAPER}" stroke="${INK}" stroke-width="9"/>`),
    ];
}

function compass() {
    return `<g transform="translate(${whole(onPage(poster.compass))}) rotate(${-poster.tilt})" fill="${PAPER}">` +
        `<circle r="52" fill="none" stroke="${PAPER}" stroke-width="4" opacity=".6"/>` +
        `<path d="M0-80 13-13 68 0 13 13 0 68-13 13-68 0-13-13z" opacity=".6"/>` +
        `<path d="M0-80 13-13 0 0-13-13z"/><path d="M-10-90v-26h5l10 16v-16h5v26h-5l-10-16v16z"/></g>`;
}

const world = readJson("node_modules/world-atlas/countries-50m.json");
const states = readJson("node_modules/us-atlas/states-10m.json");
const [atlas, regions] = poster.state ? [states, states.objects.states] : [world, world.objects.countries];
const homeRegion = regions.geometries.find((region) => region.properties.name === (poster.state ?? poster.country));
const coasts = readJson("node_modules/world-atlas/land-50m.json");
const land = outline(feature(coasts, coasts.objects.land));
const home = outline(merge(atlas, [homeRegion]));
const borders = outline(mesh(atlas, regions, (one, other) => one !== other));
const shallows = (width, opacity) =>
    `<path d="${land}" fill="none" stroke="#8fe3d8" stroke-width="${width}" stroke-linejoin="round" opacity="${opacity}"/>`;

console.log([
    `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">`,
    `<rect width="${WIDTH}" height="${HEIGHT}" fill="${colours.sea}"/>`,
    shallows(170, 0.1), shallows(96, 0.16), shallows(40, 0.3), waves(land),
    `<path d="${land}" fill="${colours.land}" fill-rule="evenodd"/>`,
    `<path d="${borders}" fill="none" stroke="${INK}" stroke-width="3" stroke-dasharray="10 10" opacity=".25"/>`,
    `<path d="${home}" fill="${INK}" opacity=".3" transform="translate(8 12)"/>`,
    `<path d="${home}" fill="${colours.home}" stroke="${PAPER}" stroke-width="6" stroke-linejoin="round"/>`,
    ...peaks(), woods(), ...route(), compass(), "</svg>",
].join("\n"));
