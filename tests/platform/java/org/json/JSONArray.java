package org.json;

/** Stands in for a class that phones have and a plain JDK lacks. */
public final class JSONArray {
  private final String text;

  public JSONArray(String text) {
    this.text = text;
  }

  @Override
  public String toString() {
    return text;
  }
}
