package com.example.game;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;
import java.util.TreeMap;

/** A host whose methods are named by their numbers. "getChannelName" tells what the last call brought. */
public final class TestHost {
  public interface Listener {
    void onCallback(int id, String content);

    void onEvent(String event, String content);
  }

  private Listener listener;
  private String received = "";

  public static String getV(int which) {
    return which == 3 ? Listener.class.getName() : null;
  }

  public static String getFunc(int number) {
    return "f" + number;
  }

  public static TestHost f0() {
    return new TestHost();
  }

  public void f1(Listener listener) {
    this.listener = listener;
  }

  public void f2(String id, HashMap<String, Object> parameters) {
    received = id;
    for (Map.Entry<String, Object> entry : new TreeMap<>(parameters).entrySet()) {
      received += " " + entry.getKey() + "=" + entry.getValue().getClass().getSimpleName() + ":" + entry.getValue();
    }
  }

  public String f3() {
    return received;
  }

  public String f4() {
    return "java";
  }

  public String f5() {
    return "phone 1";
  }

  public String f6() {
    return null;
  }

  public void f10(int id) throws InterruptedException {
    Thread thread = new Thread(() -> {
      listener.onEvent("Config.Update", "{\"SupportSNS\":true}");
      listener.onCallback(id, "{\"Config\":{\"TypeName\":\"java\"},\"LoginData\":{\"name\":\"\\u52c7\"}}");
    });
    thread.start();
    thread.join();
  }

  public void f16() {
    received = "quit";
  }

  public void f18() {
    throw new IllegalStateException("no store");
  }

  public void f20() {}

  public boolean f21(String placement) {
    return placement.isEmpty();
  }

  public void f34(int duration, int amplitude) {
    received = duration + " " + amplitude;
  }

  public void f36(String title, String message, long time, boolean repeats) {
    received = title + " " + message.codePointCount(0, message.length()) + " " + time + " " + repeats;
  }

  public void f37() {}

  public void f38(String prices) {}

  public void f44(int id, String name, byte[] image) {
    received = name + Arrays.toString(image);
    listener.onCallback(id, "{}");
  }
}
